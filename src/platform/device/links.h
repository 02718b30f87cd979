#pragma once

#include <QUrl>

namespace platform {

bool isWebAddress(const QUrl &url);

/// Opens an http or https address in the browser. Any other is refused: it may come from a stranger.
bool OpenUrl(const QString &url);

/// Opens a store app's page. Only for links that the game itself makes.
bool openStoreLink(const QUrl &link);

bool openMail(const QString &address, const QString &subject, const QString &body);

} // namespace platform
