#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wire {

std::string randomBytes(std::size_t count);
std::string sha256(std::string_view bytes);
std::string hmacSha256(std::string_view key, std::string_view message);

/// Takes the same time wherever the two differ.
bool secretsEqual(std::string_view a, std::string_view b);

/// AES-256-CBC with PKCS7 padding: a fresh IV followed by the ciphertext. Nothing unless the key is 32 bytes.
std::optional<std::string> encrypt(std::string_view key, std::string_view plain);
std::optional<std::string> decrypt(std::string_view key, std::string_view sealed);

std::string toHex(std::string_view bytes);
std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

} // namespace wire
