/*
 * Signs texts with the server's current key followed by the suffix from the settings, and wraps
 * request bodies together with their signature.
 */
#include "core/rest/signer.h"

#include "core/state/gamedata.h"
#include "wire/settings.h"
#include "wire/signing.h"

namespace core {

QString Signer::ComputeHMAC(const QString &message) const
{
    return QString::fromStdString(signatureOf(message.toStdString()));
}

std::string Signer::seal(const std::string &data, Envelope envelope, const QString &accountToken) const
{
    // This form has no token member at all, whereas EmptyToken matches neither branch below and
    // leaves the member at its default.
    if (envelope == Envelope::NoToken)
        return wire::dump(wire::toJson(wire::SignedEnvelopeNoToken{data, signatureOf(data)}));

    wire::SignedEnvelope sealed{data, signatureOf(data)};
    if (envelope == Envelope::AccountToken)
        sealed.token = accountToken.toStdString();
    else if (envelope == Envelope::RegistrationToken)
        sealed.token = m_settings.registrationToken;
    return wire::dump(wire::toJson(sealed));
}

std::string Signer::signatureOf(const std::string &data) const
{
    // The key is read at each call, so one fetched later takes effect with the next signature.
    return wire::signatureOf(data, m_server.Key.toStdString() + m_settings.signingSuffix);
}

} // namespace core
