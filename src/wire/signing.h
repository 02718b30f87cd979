#pragma once

#include "wire/record.h"

namespace wire {

/// `data` is the inner record's JSON text, exactly as it was signed.
struct SignedEnvelope {
    std::string data;
    std::string signature;
    std::string token;
    WIRE_RECORD(data, signature, token)
};

struct SignedEnvelopeNoToken {
    std::string data;
    std::string signature;
    WIRE_RECORD(data, signature)
};

/// HMAC-SHA256 in Base64 without padding. The key is the signing token followed by the signing suffix.
std::string signatureOf(std::string_view message, std::string_view key);

} // namespace wire
