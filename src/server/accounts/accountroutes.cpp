/*
 * Registers devices as profiles, hands out tokens, and reads and writes the caller's own row. A
 * device without a profile, or one that asks for a new guest, gets a row and a token from
 * registerNew. Where the device's newest profile has a login, the token is limited, and getInfo
 * unlocks it once an id token proves that login's address. update changes the fields that were
 * sent and, through bindAddress, can tie the profile to a proved address.
 */
#include "server/accounts/idtokens.h"
#include "server/codes/mobile.h"
#include "server/photos/photos.h"
#include "server/players/bans.h"
#include "server/routes.h"
#include "wire/crypto.h"
#include "wire/namekey.h"

#include <climits>

using wire::Json;

namespace server {

namespace {

constexpr std::size_t maxNameLength = 32;
constexpr std::size_t maxTextLength = 254;

// Draws codes until one is unused. The alphabet has 32 characters, which divides the 256 values of
// a byte evenly, so each character is equally likely: byte 200 gives 200 % 32 = 8, the "J".
std::string newInviteCode(Database &db)
{
    // Without the characters that are mistaken for each other.
    constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    for (;;) {
        std::string code = wire::randomBytes(5);
        for (char &c : code)
            c = alphabet[static_cast<unsigned char>(c) % alphabet.size()];
        if (!db.exists("SELECT 1 FROM profiles WHERE invite_code = ?", code))
            return code;
    }
}

// Works on the trimmed name, so that the checks and the stored value agree. The caller's exact
// present name passes both checks.
std::string freeName(const Call &call)
{
    const std::string name(wire::trimmed(call.text("tblProfile_UserName", maxNameLength)));
    // A name held from before names were checked so is its holder's to send again, whatever it shows.
    require(wire::holdsVisibleLetter(name) || call.accounts.holds(call.caller.id, name));
    require(!call.accounts.isOthersName(call.caller.id, name), wire::code::duplicateUserName);
    return name;
}

Answer getToken(const Call &call)
{
    return success({{"token", call.accounts.signingToken()}});
}

Answer registerNew(const Call &call)
{
    const std::string deviceId = call.text("tblProfile_DeviceID", maxTextLength);
    require(!deviceId.empty());

    // The profile bound last speaks for the device; the higher id decides when two were bound in
    // the same second.
    const Json newest = call.db.row("SELECT id, login_email FROM profiles WHERE device_id = ? "
                                    "ORDER BY bound_at DESC, id DESC LIMIT 1",
                                    deviceId);
    // A known device gets its profile back instead of a second one, unless tblGuestInsert is set.
    // The token is limited when that profile has a login, because knowing a device id does not
    // prove the address.
    if (!newest.is_null() && !wire::toBool(wire::member(call.record, "tblGuestInsert")))
        return success({{"token", call.accounts.issueToken(newest["id"], !newest["login_email"].is_null())}});

    // SQLite numbers each plain ? one above the highest so far, so those after ?1 are 2 to 8, and
    // ?9 is the time for both bound_at and last_seen. A new column before it shifts that number.
    const int id = call.db.insert(
        "INSERT INTO profiles (name, name_key, caseless_key, invite_code, app_id, source, device_id, device, "
        "avatar, coins, bound_at, last_seen) "
        "VALUES (?1, name_key(?1), caseless_key(?1), ?, ?, ?, ?, ?, ?, ?, ?9, ?9)",
        freeName(call), newInviteCode(call.db), call.number("tblProfile_AppID"),
        call.text("tblProfile_SourceType", maxTextLength), deviceId,
        call.text("tblProfile_Device", maxTextLength), call.number("tblProfile_AvatarID"),
        std::max(0, call.number("tblProfile_Gem")), call.clock.seconds());
    return success({{"token", call.accounts.issueToken(id, false)}});
}

Answer getInfo(const Call &call)
{
    // The proved address must be this very profile's login before the token is unlocked. Without
    // the header the token stays as it was.
    if (!call.request.header("idtoken").empty()) {
        require(call.db.exists("SELECT 1 FROM profiles WHERE id = ? AND login_email = ?", call.caller.id,
                               call.provedEmail()),
                wire::code::tokenNotValid);
        call.accounts.unlock(call.token);
    }
    // The login address hides the plain email, which therefore shows only for a guest.
    return success(call.db.row(R"(
        SELECT id AS tblProfile_ID, ? AS tblProfile_Token, login_email IS NULL AS tblProfile_IsGuest,
               name AS tblProfile_UserName, avatar AS tblProfile_AvatarID,
               coalesce(login_email, email) AS tblProfile_Email, coins AS tblProfile_Gem,
               invite_code AS tblProfile_ReferralCode, picture AS tblProfile_Pic, plus AS tblProfile_Plus,
               mobile AS tblProfile_Mobile, is_banned AS tblProfile_PermanentlyBan, level AS tblProfile_Level,
               device AS tblProfile_Device
        FROM profiles WHERE id = ?)",
                               call.token, call.caller.id));
}

/// Makes the proved address this account's login. Another account that held it becomes a guest.
void bindAddress(const Call &call)
{
    const std::string email = call.provedEmail();
    require(wire::asciiLower(email) == wire::asciiLower(call.text("tblProfile_Email", maxTextLength)),
            wire::code::tokenNotValid);
    // The address is taken from its other holder first, so that it is never the login of two
    // profiles at once.
    call.db.run("UPDATE profiles SET login_email = NULL, email = '' WHERE login_email = ? AND id <> ?", email,
                call.caller.id);
    call.db.run("UPDATE profiles SET login_email = ? WHERE id = ?", email, call.caller.id);
}

/// Changes only the members that are present. A ban flag names another profile and nothing else.
Answer update(const Call &call)
{
    if (call.has("tblProfile_PermanentlyBan"))
        return updateBan(call);
    // An absent member becomes an empty optional, bound as NULL, which coalesce below turns into
    // the column's old value. A 0 that was sent is still written.
    const auto number = [&](std::string_view key) {
        return call.has(key) ? std::optional(call.number(key, 0, INT_MAX)) : std::nullopt;
    };
    const auto text = [&](std::string_view key) {
        return call.has(key) ? std::optional(call.text(key, maxTextLength)) : std::nullopt;
    };
    const auto name = call.has("tblProfile_UserName") ? std::optional(freeName(call)) : std::nullopt;

    // An absent flag does not equal 0, so only an explicit 0 binds the address.
    if (number("tblProfile_IsGuest") == 0)
        bindAddress(call);
    // The name and both of its keys must change together, since isOthersName compares by the keys.
    // Keeping the old keys relies on both key functions giving NULL for NULL.
    call.db.run(
        "UPDATE profiles SET name = coalesce(?1, name), name_key = coalesce(name_key(?1), name_key), "
        "caseless_key = coalesce(caseless_key(?1), caseless_key), "
        "avatar = coalesce(?, avatar), "
        "coins = coalesce(?, coins), level = coalesce(?, level), email = coalesce(?, email) WHERE id = ?",
        name, number("tblProfile_AvatarID"), number("tblProfile_Gem"), number("tblProfile_Level"),
        text("tblProfile_Email"), call.caller.id);
    if (call.has("tblProfile_Mobile"))
        storeMobile(call, mobileNumber(call, "tblProfile_Mobile"));
    if (call.has("tblProfile_Pic"))
        holdUploadedPhoto(call);
    return success();
}

Answer issueLocalIdToken(const Call &call)
{
    const std::string email = call.text("email", maxTextLength);
    const auto sides = wire::split(email, '@');
    // Exactly one "@" with text on both sides is needed: "a@b@c" splits into three and is refused,
    // as is every request to a server that is not local.
    require(call.config.local && sides.size() == 2 && !sides[0].empty() && !sides[1].empty());
    return success({{"idToken", call.idTokens.issueLocal(email)}});
}

} // namespace

void addAccountRoutes(Router &router)
{
    // GetInfo takes Newcomer where Update takes Player, because a limited token must reach it to
    // be unlocked.
    router.add({
        {"GET", "", Access::Anyone, Body::None, [](const Call &) { return success(); }},
        {"GET", "Profile/GetToken", Access::Anyone, Body::None, getToken},
        {"POST", "Profile/RegisterNew", Access::Anyone, Body::Signed, registerNew},
        {"GET", "Profile/GetInfo", Access::Newcomer, Body::None, getInfo},
        {"PUT", "Profile/Update", Access::Player, Body::Signed, update},
        {"POST", "Local/IdToken", Access::Anyone, Body::Plain, issueLocalIdToken},
    });
}

} // namespace server
