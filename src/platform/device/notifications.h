#pragma once

#include <QString>

namespace platform {

/// Shows a notification of the desktop, where there is one.
void showDesktopNotification(const QString &title, const QString &text);

} // namespace platform
