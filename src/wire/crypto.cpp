/*
 * Wraps OpenSSL for random bytes, digests, AES encryption and text encodings, with bytes held in
 * std::string. Encryption and decryption share one cipher routine: the first puts a random IV
 * ahead of the ciphertext and the second splits it off again. Input that cannot be decrypted or is
 * not Base64 yields nothing, whereas a failing random source throws.
 */
#include "wire/crypto.h"

#include "wire/text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace wire {

namespace {

constexpr std::size_t keySize = 32;
constexpr std::size_t blockSize = 16;

const unsigned char *input(std::string_view text)
{
    return reinterpret_cast<const unsigned char *>(text.data());
}

unsigned char *output(std::string &text)
{
    return reinterpret_cast<unsigned char *>(text.data());
}

std::optional<std::string> runCipher(std::string_view key, std::string_view iv, std::string_view bytes,
                                     bool encrypting)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding can add up to a whole block: 16 bytes of plain text become 32 of ciphertext.
    std::string result(bytes.size() + blockSize, '\0');
    int body = 0;
    int tail = 0;
    // The cipher reads 32 bytes of key and 16 of IV through bare pointers, so the key is measured
    // here and callers must pass a full IV.
    if (key.size() != keySize ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, input(key), input(iv), encrypting) ||
        !EVP_CipherUpdate(cipher.get(), output(result), &body, input(bytes), int(bytes.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), output(result) + body, &tail))
        return std::nullopt;
    result.resize(body + tail);
    return result;
}

} // namespace

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(output(bytes), int(count)) != 1)
        throw std::runtime_error("The system has no source of randomness");
    return bytes;
}

std::string sha256(std::string_view bytes)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(input(bytes), bytes.size(), output(digest));
    return digest;
}

std::string hmacSha256(std::string_view key, std::string_view message)
{
    std::string mac(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), key.data(), int(key.size()), input(message), message.size(), output(mac), nullptr);
    return mac;
}

bool secretsEqual(std::string_view a, std::string_view b)
{
    // The comparison reads a.size() bytes of both, so the lengths must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<std::string> encrypt(std::string_view key, std::string_view plain)
{
    const std::string iv = randomBytes(blockSize);
    const auto ciphertext = runCipher(key, iv, plain, true);
    return ciphertext ? std::optional(iv + *ciphertext) : std::nullopt;
}

std::optional<std::string> decrypt(std::string_view key, std::string_view sealed)
{
    // The IV takes one block and padding makes even an empty text fill another, so nothing valid
    // is under 32 bytes.
    if (sealed.size() < 2 * blockSize)
        return std::nullopt;
    return runCipher(key, sealed.substr(0, blockSize), sealed.substr(blockSize), false);
}

std::string toHex(std::string_view bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

std::string toBase64(std::string_view bytes)
{
    // EVP_EncodeBlock ends its output with a NUL, hence the extra byte: 1 byte in needs room for 4
    // + 1, then is cut to 4.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(output(text), input(bytes), int(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text)
{
    text = trimmed(text);
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding)
        return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(output(bytes), input(text), int(text.size())) != int(bytes.size()))
        return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace wire
