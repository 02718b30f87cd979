/*
 * Collects how a call is signed and which headers it bears, and reads members out of a reply. One
 * rule spans the setters: m_addsToken only ever goes from true to false, so chaining them in
 * another order can't bring the automatic header back.
 */
#include "core/rest/request.h"

#include "wire/errorcodes.h"

namespace core {

Request &Request::signedWith(Envelope envelope)
{
    m_envelope = envelope;
    // The AccountToken envelope carries the token in its body, so the header isn't added as well.
    m_addsToken = m_addsToken && envelope != Envelope::AccountToken;
    return *this;
}

Request &Request::signedAs(const QString &accountToken)
{
    m_otherToken = accountToken;
    return signedWith(Envelope::AccountToken);
}

Request &Request::header(const QByteArray &name, const QString &value)
{
    // A line break would end the header and begin another.
    m_headers.append({name, value.toUtf8().replace('\r', ' ').replace('\n', ' ')});
    m_addsToken = m_addsToken && name != "token";
    return *this;
}

Request &Request::anonymous()
{
    m_addsToken = false;
    return *this;
}

Request &Request::attempts(int count)
{
    m_attempts = count;
    return *this;
}

bool Reply::ok() const
{
    return hasCode(wire::code::noError);
}

bool Reply::hasCode(const char *code) const
{
    // A substring test, so a code is also found inside a longer text.
    return text("errorCode").contains(code, Qt::CaseInsensitive);
}

const wire::Json &Reply::json() const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const wire::Json nothing;
    return m_json ? *m_json : nothing;
}

QString Reply::text(std::string_view key) const
{
    return wire::fromJson<QString>(wire::member(json(), key));
}

int Reply::number(std::string_view key) const
{
    return wire::toInt(wire::member(json(), key));
}

} // namespace core
