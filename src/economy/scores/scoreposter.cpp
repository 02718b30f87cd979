/*
 * Posts scores to the leaderboard, with InsertLeaderboard as the one place that builds and sends
 * the request. The mouse and cash entries call it with the player's own profile and the all-time
 * date. Cash points are boosted beforehand, and the badge appears once the server has accepted
 * them.
 */
#include "economy/scores/scoreposter.h"

#include "core/notices/credit.h"
#include "core/rest/apimanager.h"
#include "core/state/booster.h"
#include "core/state/savesystem.h"
#include "economy/scores/scorebadge.h"
#include "wire/timetext.h"

#include <QUuid>

using core::GameId;
using core::Reply;

namespace economy {

namespace {

struct LeaderboardScoreBody {
    int tblProfile_ID = 0;
    int tblScore = 0;
    QString tblDate;
    int tblGameId = 0;
    QString GUID;
    std::string timestamp;
    WIRE_RECORD(tblProfile_ID, tblScore, tblDate, tblGameId, GUID, timestamp)
};

} // namespace

ScorePoster::ScorePoster(core::Services &services, ScoreBadge &badge)
    : m_services(services), m_badge(badge), m_life(services.scheduler)
{
}

platform::Task<Reply> ScorePoster::InsertLeaderboard(GameId game, int ownerId, int score, QString date)
{
    const bool isAxe = game == GameId::Axe;
    // An unreadable date, or an Axe score of zero or less, yields an empty reply without a
    // request. Other games may post zero.
    if (!wire::parseDate(date.toStdString()) || (isAxe && score <= 0))
        co_return Reply();

    // A plain day gets midnight appended, while the all-time date goes out unchanged. The GUID is
    // made once per call, before the request, so it does not differ between the attempts.
    const LeaderboardScoreBody body{ownerId,
                                    score,
                                    date == wire::allTimeDate ? date : date + "T00:00:00",
                                    int(game),
                                    QUuid::createUuid().toString(QUuid::WithoutBraces),
                                    wire::formatTimestamp(m_services.scheduler.now())};
    const core::Request request = core::Request("Profile/Leaderboard/Insert")
                                      .json(body)
                                      .signedWith(core::Envelope::RegistrationToken)
                                      .header("type", isAxe ? "1" : "0")
                                      .attempts(isAxe ? 2 : 3);
    const Reply reply = co_await m_life(m_services.api.Post(request));
    core::tellIfDropped(m_services.toast, reply);
    co_return reply;
}

void ScorePoster::InsertLeaderboardMouse(int score)
{
    // The task is not awaited, so the caller learns nothing of the outcome; the score goes out
    // without a boost.
    InsertLeaderboard(GameId::Mouse, m_services.save.profile.profileId, score, wire::allTimeDate);
}

void ScorePoster::Insertcash(int score)
{
    // Boosted before postCash, so that the badge shows the same number that was posted.
    postCash(core::boosted(m_services.save.profile, score));
}

platform::Task<> ScorePoster::postCash(int score)
{
    const Reply reply = co_await m_life(
        InsertLeaderboard(GameId::Cash, m_services.save.profile.profileId, score, wire::allTimeDate));
    // A failed post shows no badge.
    if (reply.ok())
        m_badge.Openrewradmask(score);
}

} // namespace economy
