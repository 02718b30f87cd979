#include "profile/admin/adminpassword.h"

#include "wire/crypto.h"
#include "wire/settings.h"

namespace profile {

// Hashes the salt followed by the trimmed text with SHA-256. The stored digest must be hex in the
// letter case that toHex writes.
bool CheckAdminPassword(const QString &text, const wire::Settings &settings)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || settings.adminDigest.empty())
        return false;
    const std::string salted = settings.adminSalt + trimmed.toStdString();
    return wire::toHex(wire::sha256(salted)) == settings.adminDigest;
}

} // namespace profile
