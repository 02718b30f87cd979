/*
 * Turns an issuer's address into its public keys: the discovery document names the key set, and
 * each RSA entry there is rebuilt by OpenSSL as PEM text. A failed fetch or parse becomes a null
 * document.
 */
#include "server/accounts/issuerkeys.h"

#include "server/transport/fetch.h"
#include "wire/crypto.h"
#include "wire/record.h"

#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>

namespace server {

namespace {

struct WebKey {
    std::string kty;
    std::string kid;
    std::string n;
    std::string e;
    WIRE_RECORD(kty, kid, n, e)
};

template <typename T>
std::unique_ptr<T, void (*)(T *)> owned(T *object, void (*release)(T *))
{
    return {object, release};
}

// The bytes are read with the highest first: "AQAB" decodes to 1, 0, 1, which is 65537.
auto bigNumber(const std::string &base64Url)
{
    const std::string bytes = fromBase64Url(base64Url);
    return owned(BN_bin2bn(reinterpret_cast<const unsigned char *>(bytes.data()), int(bytes.size()), nullptr),
                 BN_free);
}

// Gives an empty string when OpenSSL cannot build the key; isSigned refuses such a key.
std::string toPem(const WebKey &webKey)
{
    const auto modulus = bigNumber(webKey.n);
    const auto exponent = bigNumber(webKey.e);
    const auto builder = owned(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder keeps only pointers to the numbers until OSSL_PARAM_BLD_to_param, so modulus and
    // exponent must live at least that long.
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    const auto parameters = owned(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);

    const auto maker = owned(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY *made = nullptr;
    if (EVP_PKEY_fromdata_init(maker.get()) != 1 ||
        EVP_PKEY_fromdata(maker.get(), &made, EVP_PKEY_PUBLIC_KEY, parameters.get()) != 1)
        return {};
    const auto key = owned(made, EVP_PKEY_free);

    const auto memory = owned(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_PUBKEY(memory.get(), key.get());
    char *pem = nullptr;
    // The text still belongs to the BIO, so it is copied into the result before memory is
    // released.
    const long size = BIO_get_mem_data(memory.get(), &pem);
    return std::string(pem, size);
}

wire::Json fetchMember(const std::string &address, std::string_view key)
{
    return wire::member(wire::parse(fetch(address).value_or("")).value_or(nullptr), key);
}

} // namespace

std::map<std::string, std::string> fetchIssuerKeys(const std::string &issuer)
{
    const std::string address =
        wire::toText(fetchMember(issuer + "/.well-known/openid-configuration", "jwks_uri"));
    std::map<std::string, std::string> keys;
    for (const WebKey &key : wire::fromJson<std::vector<WebKey>>(fetchMember(address, "keys"))) {
        // Entries of another type are skipped. If two share a key id, the later one stays.
        if (key.kty == "RSA")
            keys[key.kid] = toPem(key);
    }
    return keys;
}

std::string fromBase64Url(std::string text)
{
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    // Restores the padding that this form leaves out: 6 characters get two "=", while 8 get none.
    text.append((4 - text.size() % 4) % 4, '=');
    return wire::fromBase64(text).value_or("");
}

} // namespace server
