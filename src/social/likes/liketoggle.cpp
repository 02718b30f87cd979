/*
 * Sends the same insert call to like a player and to take the like back, and learns from the reply
 * which of the two happened. Success counts as liked and alreadyExists as taken back. The result
 * goes out as likeChanged, which LikeController follows to update its rows.
 */
#include "social/likes/liketoggle.h"

#include "core/ports/missions.h"
#include "core/ports/ports.h"
#include "core/rest/apimanager.h"
#include "core/services.h"
#include "core/state/recordchanges.h"
#include "core/state/savesystem.h"
#include "social/levellock.h"
#include "wire/errorcodes.h"

using core::Request;

namespace social {

namespace {

struct ProfileLikeBody {
    int tblProfileLike_LikerProfileID = 0;
    int tblProfileLike_LikedUserProfileID = 0;
    WIRE_RECORD(tblProfileLike_LikerProfileID, tblProfileLike_LikedUserProfileID)
};

} // namespace

LikeToggle::LikeToggle(core::Services &services, menu::MenuCanvasTransition &menu)
    : m_services(services), m_menu(menu), m_life(services.scheduler)
{
}

platform::Task<> LikeToggle::toggle(int profileId)
{
    if (!levelTwo.admits(m_services, m_menu))
        co_return;

    const ProfileLikeBody body{m_services.save.profile.profileId, profileId};
    const Request request = Request("ProfileLike/InsertNew").json(body).signedWith(core::Envelope::NoToken);
    const core::Reply reply = co_await m_life(m_services.api.Post(request));
    // Any other failure leaves both the mission and the listeners untouched.
    if (!reply.ok() && !reply.hasCode(wire::code::alreadyExists))
        co_return;
    // A new like passes 1 and one taken back passes -1, so the mission hears of both directions.
    m_services.ports.missions->saveMission(core::MissionId::Like, reply.ok() ? 1 : -1);
    emit m_services.changes.likeChanged(profileId, reply.ok());
}

} // namespace social
