/*
 * Proves that a player holds a mobile number: requestCode sends a random code and stores its
 * digest, and verifyCode checks a typed code against that digest before storeMobile writes the
 * number to the profile. The rows of one_time_codes carry the limits from one call to the next,
 * both the codes per hour and the tries per code.
 */
#include "server/codes/codesender.h"
#include "server/codes/mobile.h"
#include "server/routes.h"
#include "wire/crypto.h"

#include <cstring>

namespace server {

namespace {

constexpr int codeLifeSeconds = 120;
constexpr int triesPerCode = 5;
constexpr std::size_t longestCode = 16;

// Fresh codes must be no way around the tries, nor a way to flood somebody's phone.
constexpr int codesPerHour = 5;
constexpr int secondsPerHour = 3600;

// Five digits without a leading zero: a remainder of 0 gives 10000 and one of 89999 gives 99999.
std::string randomCode()
{
    std::uint64_t number = 0;
    std::memcpy(&number, wire::randomBytes(sizeof number).data(), sizeof number);
    return std::to_string(10000 + number % 90000);
}

// The mobile is part of the digest, so a code sent to one number does not verify another.
std::string digestOf(const Call &call, const std::string &mobile, const std::string &code)
{
    return wire::toHex(wire::hmacSha256(call.db.secret("codes"), mobile + ':' + code));
}

Answer requestCode(const Call &call)
{
    const std::string mobile = mobileNumber(call, "Mobile");
    // Rows an hour old or more go first, so the count below needs no time condition. Five rows
    // left refuse a sixth code.
    call.db.run("DELETE FROM one_time_codes WHERE sent_at <= ?", call.clock.seconds() - secondsPerHour);
    const int recent = call.db.value("SELECT count(*) FROM one_time_codes WHERE profile_id = ? OR mobile = ?",
                                     call.caller.id, mobile);
    require(recent < codesPerHour, wire::code::timeStillRemaining);

    const std::string code = randomCode();
    // Spent rows stay, since they still count towards the hour; just the newest code can be
    // verified.
    call.db.run("UPDATE one_time_codes SET tries_left = 0 WHERE profile_id = ?", call.caller.id);
    call.db.run("INSERT INTO one_time_codes (profile_id, mobile, digest, sent_at, tries_left) "
                "VALUES (?, ?, ?, ?, ?)",
                call.caller.id, mobile, digestOf(call, mobile, code), call.clock.seconds(), triesPerCode);
    require(sendCode(call, mobile, code), wire::code::serverError);
    return success();
}

Answer verifyCode(const Call &call)
{
    const std::string mobile = mobileNumber(call, "Mobile");
    const std::string digest = digestOf(call, mobile, call.text("Code", longestCode));
    // The try is taken before the comparison, in one statement. A code sent 120 seconds ago still
    // matches, one of 121 seconds does not.
    const wire::Json expected = call.db.value("UPDATE one_time_codes SET tries_left = tries_left - 1 "
                                              "WHERE profile_id = ? AND tries_left > 0 AND sent_at >= ? "
                                              "RETURNING digest",
                                              call.caller.id, call.clock.seconds() - codeLifeSeconds);
    // Not a refusal, which would give the try back.
    if (!wire::secretsEqual(wire::toText(expected), digest))
        return HttpResponse{400, wire::dump({{"errorCode", wire::code::badRequest}})};

    // Without this, the same code would work again until its time or its tries ran out.
    call.db.run("UPDATE one_time_codes SET tries_left = 0 WHERE profile_id = ?", call.caller.id);
    storeMobile(call, mobile);
    return success();
}

/// Lets a game on this machine show the codes of a local server that it did not start itself.
Answer findOutbox(const Call &call)
{
    require(call.config.local);
    return success({{"outbox", outboxOf(call.config).string()}});
}

} // namespace

void addCodeRoutes(Router &router)
{
    router.add({
        {"POST", "Profile/Otp/Request", Access::Player, Body::Plain, requestCode, true},
        {"POST", "Profile/Otp/Verify", Access::Player, Body::Plain, verifyCode, true},
        {"GET", "Local/Outbox", Access::Anyone, Body::None, findOutbox},
    });
}

} // namespace server
