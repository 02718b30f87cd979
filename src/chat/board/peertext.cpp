/*
 * Turns strings from other players into strings fit to show. Message text has its escapes resolved
 * first and its forbidden words masked next, so that an escaped word meets the filter in its
 * readable form, and is cut to size last. Quotes take the same path and are then flattened and cut
 * again.
 */
#include "chat/board/peertext.h"

#include "core/text/chatfilter.h"
#include "platform/device/links.h"
#include "ui/text/emojiresolver.h"
#include "ui/text/texttruncator.h"

#include <QRegularExpression>
#include <QUrl>

namespace chat {

namespace {

constexpr int maxNameLength = 30;
constexpr int maxTimeLength = 8;
constexpr int maxVisibleText = 300;
constexpr int maxVisibleQuote = 50;
constexpr int maxLines = 8;
/// One visible character can be made of any number of units.
constexpr int maxTextUnits = 2000;

auto originOf(const QUrl &url)
{
    // The default port is filled in, so an https address with no port equals the same address with
    // :443.
    return std::tuple(url.scheme(), url.host(), url.port(url.scheme() == "https" ? 443 : 80));
}

/// With its escapes resolved, as boards read it.
QString resolved(const QString &massage)
{
    // The round trip replaces halves of surrogate pairs, which an expression refuses to match.
    return QString::fromUtf8(ui::EmojiResolver::SafeUnescape(massage.left(maxTextUnits)).toUtf8());
}

QString fitted(const QString &text)
{
    static const QRegularExpression lineBreak("\\R", QRegularExpression::UseUnicodePropertiesOption);
    const QStringList lines = text.split(lineBreak);
    // Lines past the eighth are appended with spaces, not dropped: of ten lines, the ninth and
    // tenth end up on the eighth.
    const QString joined = lines.mid(0, maxLines).join('\n') + ' ' + lines.mid(maxLines).join(' ');
    return ui::TextTruncator::TruncateAccurate(joined.trimmed(), maxVisibleText);
}

} // namespace

QString shownName(const core::ChatFilter &filter, const QString &displayName)
{
    const QString name = filter.Mask(displayName.simplified()).left(maxNameLength);
    return name.isEmpty() ? "Guest" : name;
}

QString shownText(const core::ChatFilter &filter, const QString &massage)
{
    return fitted(filter.Mask(resolved(massage)));
}

QString reportedText(const QString &massage)
{
    return fitted(resolved(massage));
}

QString shownQuote(const core::ChatFilter &filter, const QString &massage)
{
    return ui::TextTruncator::TruncateAccurate(shownText(filter, massage).simplified(), maxVisibleQuote);
}

QString shownTime(const QString &massageTime)
{
    const QString time = massageTime.simplified().left(maxTimeLength);
    // In "9:5" the colon is at 1 and the size is 3, so a zero goes in; "12:30" has it at 2, not 3,
    // and stays. A single character without a colon matches as well (-1 on both sides), but has
    // nothing to replace.
    return time.indexOf(':') == time.size() - 2 ? QString(time).replace(':', ":0") : time;
}

bool isTrustedPicture(const QString &address, const QString &serverUrl, const QString &pictureHosts)
{
    const QUrl url(address);
    if (!platform::isWebAddress(url))
        return false;
    const QStringList hosts = QString(pictureHosts).remove(' ').split(',', Qt::SkipEmptyParts);
    return originOf(url) == originOf(QUrl(serverUrl)) || hosts.contains(url.host(), Qt::CaseInsensitive);
}

} // namespace chat
