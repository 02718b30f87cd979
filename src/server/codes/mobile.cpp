/*
 * Reads a mobile number from a request and saves one in the caller's profile.
 */
#include "server/codes/mobile.h"

namespace server {

namespace {
constexpr std::size_t fewestDigits = 8;
constexpr std::size_t longestNumber = 16;
} // namespace

std::string mobileNumber(const Call &call, std::string_view key)
{
    const std::string number = call.text(key, longestNumber);
    const std::string digits = number.substr(number.starts_with('+') ? 1 : 0);
    // The plus does not count as a digit: "+1234567" has 7 and is refused.
    require(digits.size() >= fewestDigits && digits.find_first_not_of("0123456789") == std::string::npos);
    return number;
}

void storeMobile(const Call &call, const std::string &mobile)
{
    call.db.run("UPDATE profiles SET mobile = ? WHERE id = ?", mobile, call.caller.id);
}

} // namespace server
