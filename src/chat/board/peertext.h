#pragma once

#include <QString>

// What another game sent may be anything. These make it fit to show.

namespace chat {

/// On one line, and "Guest" for none.
QString shownName(const QString &displayName);

/// With its escapes resolved, and no longer or taller than a message can reasonably be.
QString shownText(const QString &massage);

/// One line, cut to what a quote has room for.
QString shownQuote(const QString &massage);

/// "9:5" is how five past nine travels; it shows as "9:05".
QString shownTime(const QString &massageTime);

/// Fetching a picture tells its host where the viewer is, so only the server and `pictureHosts`
/// (comma-separated) may be asked.
bool isTrustedPicture(const QString &address, const QString &serverUrl, const QString &pictureHosts);

} // namespace chat
