#include "profile/admin/moderator.h"

#include "core/rest/apimanager.h"
#include "core/services.h"

namespace profile {

namespace {

struct ProfileBanUpdate {
    int tblProfile_AppID = 0;
    int tblProfile_ID = 0;
    int tblProfile_PermanentlyBan = 0;
    WIRE_RECORD(tblProfile_AppID, tblProfile_ID, tblProfile_PermanentlyBan)
};

} // namespace

Moderator::Moderator(core::Services &services) : m_services(services), m_life(services.scheduler) {}

platform::Task<core::Reply> Moderator::get(QString path)
{
    co_return co_await m_life(m_services.api.Get(core::Request(path)));
}

platform::Task<bool> Moderator::send(QByteArray method, core::Request request)
{
    core::APIManager &api = m_services.api;
    // Chosen before the wait: g++ 12 runs every branch of a conditional inside a co_await.
    platform::Task<core::Reply> exchange = method == "PUT"    ? api.Put(request)
                                           : method == "POST" ? api.Post(request)
                                                              : api.Delete(request);
    const core::Reply reply = co_await m_life(exchange);
    co_return reply.ok();
}

platform::Task<bool> Moderator::setBan(int profileId, bool banned)
{
    const ProfileBanUpdate record{m_services.api.AppId, profileId, banned ? 1 : 0};
    core::Request request("Profile/Update");
    request.json(record).signedWith(core::Envelope::AccountToken);
    const bool done = co_await m_life(send("PUT", request));
    co_return done;
}

} // namespace profile
