/*
 * Hands addresses to the program that the desktop has for their scheme, and yields false when a
 * scheme check or the hand-over fails.
 */
#include "platform/device/links.h"

#include <QDesktopServices>

namespace platform {

bool isWebAddress(const QUrl &url)
{
    // QUrl lower-cases the scheme, so "HTTPS:" passes too; a bare name has neither scheme nor host
    // and fails.
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool OpenUrl(const QString &url)
{
    const QUrl address(url.trimmed());
    return isWebAddress(address) && QDesktopServices::openUrl(address);
}

bool openStoreLink(const QUrl &link)
{
    return (link.scheme() == "bazaar" || link.scheme() == "myket") && QDesktopServices::openUrl(link);
}

bool openMail(const QString &address, const QString &subject, const QString &body)
{
    // Encoded, an "&" in the subject becomes %26 and cannot start another field.
    return QDesktopServices::openUrl(QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(address, "@") +
                                                       "?subject=" + QUrl::toPercentEncoding(subject) +
                                                       "&body=" + QUrl::toPercentEncoding(body)));
}

} // namespace platform
