/*
 * Signs a message with HMAC-SHA256, whose 32 bytes make 44 Base64 characters, of which 43 remain
 * once the closing '=' is cut off.
 */
#include "wire/signing.h"

#include "wire/crypto.h"

namespace wire {

std::string signatureOf(std::string_view message, std::string_view key)
{
    const std::string padded = toBase64(hmacSha256(key, message));
    return padded.substr(0, padded.find('='));
}

} // namespace wire
