/*
 * Defines the logging category, whose debug messages stay off unless logging rules enable them.
 */
#include "tournaments/log.h"

namespace tournaments {

Q_LOGGING_CATEGORY(tournamentsLog, "velqora.tournaments", QtInfoMsg)

} // namespace tournaments
