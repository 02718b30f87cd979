/*
 * Declares the logging category through which the tournament code writes its messages.
 */
#pragma once

#include <QLoggingCategory>

namespace tournaments {

Q_DECLARE_LOGGING_CATEGORY(tournamentsLog)

} // namespace tournaments
