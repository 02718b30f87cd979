#pragma once

#include "platform/net/http.h"

#include <QNetworkReply>

namespace platform {

/// Of a reply that has finished.
HttpResponse responseOf(QNetworkReply &reply);

} // namespace platform
