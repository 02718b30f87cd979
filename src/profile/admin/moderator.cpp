/*
 * Carries out the requests that the console's lists share. list() fetches rows and reports its own
 * failure, while send() and setBan() only return whether the server agreed; tell() wraps such a
 * step and turns its result into a toast. Each wait goes through m_life.
 */
#include "profile/admin/moderator.h"

#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/services.h"

using namespace std::chrono_literals;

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

platform::Task<std::optional<core::Reply>> Moderator::list(QString path, platform::RowModel *rows,
                                                           std::string member)
{
    rows->setStatus(platform::RowModel::Loading);
    const core::Reply reply = co_await m_life(m_services.api.Get(core::Request(path)));
    const wire::Json &array = member.empty() ? reply.json() : wire::member(reply.json(), member);
    if (!array.is_array()) {
        rows->setStatus(platform::RowModel::Failed);
        m_services.toast.serverError();
        co_return std::nullopt;
    }
    // The status is still Loading here, so the caller has to fill the rows and set Ready, as
    // show() does; on nullopt the failure is already marked and told.
    co_return reply;
}

platform::Task<bool> Moderator::send(QByteArray method, core::Request request)
{
    // PUT and POST must be spelled exactly, since any other method string is sent as a DELETE.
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

platform::Task<bool> Moderator::tell(platform::Task<bool> step, QString done)
{
    const bool succeeded = co_await m_life(step);
    // An empty text keeps a success silent, so an act of two steps can announce only the last.
    if (!succeeded)
        m_services.toast.serverError();
    else if (!done.isEmpty())
        m_services.toast.positive(done, 1s);
    co_return succeeded;
}

} // namespace profile
