#pragma once

namespace core {

enum class MissionId {
    MouseCaught = 1,
    ChatMessage,
    ScratchCard,
    ColorGame,
    SpinnerGame,
    Like,
    FriendRequest,
    StickerSent,
    CodeGame,
    FastBottleSpin,
    PartyBottleSpin,
    PetFed,
    AxeScore,
    TournamentScore,
};

class Missions
{
public:
    virtual ~Missions() = default;

    /// Adds to the progress of today's mission of that id.
    virtual void saveMission(MissionId id, int count) = 0;
};

} // namespace core
