#pragma once

#include <QString>

namespace wire {
struct Settings;
}

namespace profile {

/// Whether the text, without surrounding blanks, is the console's password. With no digest set, none is.
bool CheckAdminPassword(const QString &text, const wire::Settings &settings);

} // namespace profile
