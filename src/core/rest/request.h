#pragma once

#include "platform/json.h"

namespace core {

/// Which token goes into a signed body.
enum class Envelope { AccountToken, RegistrationToken, EmptyToken, NoToken };

/// One call of the REST server:
///     Request("Profile/Update").json(record).signedWith(Envelope::AccountToken).attempts(2)
///
/// The account token is added as the header `token`, unless the request carries one or is anonymous.
class Request
{
public:
    explicit Request(QString path) : m_path(std::move(path)) {}

    template <typename Record>
    Request &json(const Record &record)
    {
        m_body = wire::dump(wire::toJson(record));
        return *this;
    }

    Request &signedWith(Envelope envelope);
    /// Signs as another account than the player's.
    Request &signedAs(const QString &accountToken);
    Request &header(const QByteArray &name, const QString &value);
    Request &anonymous();

    /// In all. Only POST and PUT make more than one.
    Request &attempts(int count);

private:
    friend class APIManager;

    QString m_path;
    std::string m_body;
    std::optional<Envelope> m_envelope;
    QString m_otherToken;
    QList<std::pair<QByteArray, QByteArray>> m_headers;
    bool m_addsToken = true;
    int m_attempts = 1;
};

/// The JSON that the server answered, or nothing. A missing member reads as empty text or 0.
class Reply
{
public:
    Reply() = default;
    explicit Reply(wire::Json json) : m_json(std::make_shared<const wire::Json>(std::move(json))) {}

    explicit operator bool() const { return m_json != nullptr; }

    bool ok() const;
    /// Whether `errorCode` contains one of wire/errorcodes.h.
    bool hasCode(const char *code) const;

    const wire::Json &json() const;
    QString text(std::string_view key) const;
    int number(std::string_view key) const;

    template <typename Record>
    Record as() const
    {
        return wire::fromJson<Record>(json());
    }

private:
    std::shared_ptr<const wire::Json> m_json;
};

} // namespace core
