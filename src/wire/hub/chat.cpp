#include "wire/hub/chat.h"

#include "wire/crypto.h"

namespace wire::hub {

namespace {

/// Well past the 50 that a quote shows, and within what a message may hold.
constexpr std::size_t quotedCharacters = 500;

} // namespace

std::string quoteOf(std::string_view massage)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < massage.size(); ++i) {
        if ((massage[i] & 0xC0) != 0x80 && characters++ == quotedCharacters)
            return std::string(massage.substr(0, i));
    }
    return std::string(massage);
}

std::string quoteKey(std::string_view displayName, std::string_view quote)
{
    return toHex(sha256(dump(Json::array({displayName, quote}))));
}

} // namespace wire::hub
