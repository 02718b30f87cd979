#pragma once

#include <QString>

// What another game sent may be anything, its filter skipped included. These make it fit to show, and mask
// its forbidden words.

namespace core {
class ChatFilter;
}

namespace chat {

/// On one line, and "Guest" for none.
QString shownName(const core::ChatFilter &filter, const QString &displayName);

/// With its escapes resolved, and no longer or taller than a message can reasonably be.
QString shownText(const core::ChatFilter &filter, const QString &massage);

/// The same, unmasked: what a moderator reads of a reported message.
QString reportedText(const QString &massage);

/// One line, cut to what a quote has room for.
QString shownQuote(const core::ChatFilter &filter, const QString &massage);

/// "9:5" is how five past nine travels; it shows as "9:05".
QString shownTime(const QString &massageTime);

/// Fetching a picture tells its host where the viewer is, so only the server and `pictureHosts`
/// (comma-separated) may be asked.
bool isTrustedPicture(const QString &address, const QString &serverUrl, const QString &pictureHosts);

} // namespace chat
