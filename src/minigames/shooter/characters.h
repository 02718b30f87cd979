#pragma once

#include "minigames/shooter/geometry.h"

#include <QString>

namespace platform {
class Preferences;
}

namespace minigames {

class CoinManagerdrenvo;

/// One look of the cannon. Its name, in capitals, is also the key of its purchase.
struct CharacterInfo {
    int characterSequenceNumber = 0;
    QString characterName;
    QString title; ///< As shown.
    int characterPrice = 0;
    bool isFree = false;
    /// Around the picture's centre, in its own 200 by 200 units, y downwards as drawn.
    std::vector<Vec> outline;
};

/// The characters, which of them are owned, and the one that the cannon wears.
class CharacterManager
{
public:
    static inline const QString Selected_Character_Key = "QUENLOFT_CURRENT_CHARACTER";

    CharacterManager(platform::Preferences &preferences, std::vector<CharacterInfo> characters);

    const std::vector<CharacterInfo> &characters() const { return m_characters; }

    /// Within the list, whatever was stored.
    int SelectedIndex() const;
    void setSelectedIndex(int index);
    /// What the cannon wears: the one stored if the player owns it, else the first that they own.
    int wornIndex() const;

    bool IsUnlocked(int index) const;
    /// Buys the character if need be, and says whether it is owned afterwards.
    bool Unlock(int index, CoinManagerdrenvo &coins);

private:
    platform::Preferences &m_preferences;
    std::vector<CharacterInfo> m_characters;
};

/// The outline of a character's drawing, from its `points` attribute.
std::vector<Vec> outlineFromSvg(const QByteArray &svg);

/// The carousel of characters: a swipe moves the row with the finger, and a release snaps it to the nearest.
///
/// Pointer positions are in screen pixels and times in seconds; places are in world units along the row.
class Carousel
{
public:
    static constexpr float minCharacterScale = 1;
    static constexpr float maxCharacterScale = 1.5f;
    static constexpr float spaceBetweenCharacters = 10;
    static constexpr float movingAmount = 2;
    static constexpr float thresholdX = 5;
    static constexpr float snappingTime = 0.3f;
    static constexpr float scrollingSpeed = 0.25f;

    struct Place {
        float x = 0;
        float scale = 1;
        float z = 0; ///< How far it is brought forward.
    };

    /// `selected` may be anything that was stored.
    Carousel(int count, int selected);

    void press(float x, double time);
    /// Once a frame while the pointer is held, with where it is now.
    void hold(float x, double time, float frameTime);
    /// True when a snap begins.
    bool release();
    /// Moves an ongoing snap on by a frame.
    void step(float frameTime);

    const std::vector<Place> &places() const { return m_places; }
    int currentCharacter() const { return m_current; }
    bool isSnapping() const { return m_snapping; }

private:
    void moveAll(float step);
    int GetNearestCharacter() const;

    std::vector<Place> m_places;
    int m_current = 0;
    float firstPos = 0;
    double firstTime = 0;
    bool isMoving = false;
    bool m_held = false;
    bool m_snapping = false;
    float m_snapDistance = 0;
    float m_moved = 0;
};

} // namespace minigames
