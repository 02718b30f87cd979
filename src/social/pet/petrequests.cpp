/*
 * Reports a feeding's points to the player's board, the clan's board and the member's clan score,
 * and posts level-ups separately. The public methods call coroutines and drop the returned tasks,
 * so a caller learns nothing of the outcome. Replies are awaited through m_life, and those of the
 * two GameRoom posts go to tellIfDropped together with the toast.
 */
#include "social/pet/petrequests.h"

#include "core/clock/serverclock.h"
#include "core/notices/credit.h"
#include "core/ports/ports.h"
#include "core/ports/scores.h"
#include "core/rest/apimanager.h"
#include "core/services.h"
#include "core/state/booster.h"
#include "core/state/savesystem.h"
#include "platform/async/scheduler.h"
#include "platform/device/device.h"

using core::Reply;
using core::Request;

namespace social {

namespace {

constexpr int attempts = 3;

// Filled by position in sendLevelUp. The three ints must keep their order, since swapping two
// would still compile and send one id as the other.
struct RoomLevelUpBody {
    int GameRoom_ID = 0;
    int Profile_ID = 0;
    int GameRoom_Level = 0;
    QString GUID;
    std::string timestamp;
    WIRE_RECORD(GameRoom_ID, Profile_ID, GameRoom_Level, GUID, timestamp)
};

} // namespace

PetRequests::PetRequests(core::Services &services) : m_services(services), m_life(services.scheduler) {}

void PetRequests::scoreFeeding(int clanId, int score)
{
    // Boosted once, before the split, so that both boards and the clan score get the same number.
    const int boosted = core::boosted(m_services.save.profile, score);
    InsertLeaderboards(clanId, boosted);
    UpdateClanscore(boosted);
}

void PetRequests::levelup(int clanId, int lvl)
{
    sendLevelUp(clanId, lvl);
}

platform::Task<> PetRequests::InsertLeaderboards(int clanId, int score)
{
    // The boards go by the server's day; without its time there is none to score on.
    const auto now = m_services.clock.heard();
    // This skips both boards but not the clan score, which UpdateClanscore sends without needing a
    // date.
    if (!now)
        co_return;
    const QString date = QString::fromStdString(wire::formatDate(*now));
    core::Scores &scores = *m_services.ports.scores;
    const platform::Task<Reply> own =
        scores.InsertLeaderboard(core::GameId::ClanMembers, m_services.save.profile.profileId, score, date);
    const platform::Task<Reply> clan = scores.InsertLeaderboard(core::GameId::Clans, clanId, score, date);
    co_await m_life(own);
    co_await m_life(clan);
}

platform::Task<> PetRequests::UpdateClanscore(int score)
{
    // Sent once: it has no GUID by which the server could tell a repeat.
    const Request request = Request("GameRoom/Update")
                                .header("profileid", QString::number(m_services.save.profile.profileId))
                                .header("score", QString::number(score));
    const Reply reply = co_await m_life(m_services.api.Post(request));
    core::tellIfDropped(m_services.toast, reply);
}

platform::Task<> PetRequests::sendLevelUp(int clanId, int lvl)
{
    // The GUID is made once, before the request is built, so every attempt carries the same one
    // and a repeat can be recognised. That is what allows several attempts here.
    const RoomLevelUpBody body{clanId, m_services.save.profile.profileId, lvl, platform::newGuid(),
                               wire::formatTimestamp(m_services.scheduler.now())};
    const Request request = Request("GameRoom/levelup")
                                .json(body)
                                .signedWith(core::Envelope::RegistrationToken)
                                .attempts(attempts);
    const Reply reply = co_await m_life(m_services.api.Post(request));
    core::tellIfDropped(m_services.toast, reply);
}

} // namespace social
