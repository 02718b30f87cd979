/*
 * Declares the class that signs request bodies. It holds plain references to the settings and to
 * the server state, so both must outlive it, and const here doesn't stop their owners from
 * changing them.
 */
#pragma once

#include "core/rest/request.h"

namespace wire {
struct Settings;
}

namespace core {

struct ServerLogic;

class Signer
{
public:
    Signer(const wire::Settings &settings, const ServerLogic &server) : m_settings(settings), m_server(server)
    {
    }

    QString ComputeHMAC(const QString &message) const;

    /// The JSON of the envelope around `data`.
    std::string seal(const std::string &data, Envelope envelope, const QString &accountToken) const;

private:
    std::string signatureOf(const std::string &data) const;

    const wire::Settings &m_settings;
    const ServerLogic &m_server;
};

} // namespace core
