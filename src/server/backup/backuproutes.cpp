#include "server/routes.h"

namespace server {

namespace {

constexpr std::size_t maxDeviceIdLength = 254;
constexpr std::size_t maxDeviceLength = 254;

/// Whoever proves an address gets a token of the other account that holds it.
Answer checkAddress(const Call &call)
{
    const std::string email = call.provedEmail();
    require(wire::asciiLower(email) == wire::asciiLower(call.parameter("Email")), wire::code::tokenNotValid);

    const wire::Json holder =
        call.db.value("SELECT id FROM profiles WHERE login_email = ? AND id <> ?", email, call.caller.id);
    if (holder.is_null())
        return wire::Json{{"errorCode", wire::code::itemNotFound}};
    return wire::Json{{"errorCode", wire::code::alreadyExists},
                      {"token", call.accounts.issueToken(holder, false)}};
}

/// Erases nothing. A restored account moves to the device; an overwritten one is a guest already, and stays.
Answer takeOver(const Call &call)
{
    const std::string deviceId = call.text("tblProfile_DeviceID", maxDeviceIdLength);
    require(!deviceId.empty());

    // The account that the device has used so far describes it. One that holds no description, as a
    // desktop's older accounts do, would bind the restored account to no device, so the device's own word
    // stands in for it.
    const wire::Json previous = call.db.row(
        "SELECT device, bound_at FROM profiles WHERE device_id = ? ORDER BY bound_at DESC, id DESC LIMIT 1",
        deviceId);
    std::string device = wire::toText(wire::member(previous, "device"));
    if (wire::trimmed(device).empty())
        device = call.text("tblProfile_Device", maxDeviceLength);
    call.db.run("UPDATE profiles SET device_id = ?, device = ?, bound_at = max(?, ? + 1) "
                "WHERE id = ? AND login_email IS NOT NULL",
                deviceId, device, call.clock.seconds(),
                previous.is_null() ? 0 : previous["bound_at"].get<std::int64_t>(), call.caller.id);
    return success();
}

Answer logOut(const Call &call)
{
    call.db.run("UPDATE profiles SET login_email = NULL, email = '' WHERE id = ?", call.caller.id);
    return success();
}

} // namespace

void addBackupRoutes(Router &router)
{
    router.add({
        {"GET", "Profile/CkeckUserOnOtherDevice/{device}", Access::Player, Body::None, checkAddress},
        {"DELETE", "Profile/Delete", Access::Player, Body::Signed, takeOver},
        {"PUT", "Profile/LogOut", Access::Player, Body::None, logOut},
    });
}

} // namespace server
