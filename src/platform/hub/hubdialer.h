#pragma once

#include "platform/hub/huboptions.h"
#include "platform/hub/hubtransport.h"

namespace platform {

/// Negotiates with a hub, and opens the best transport that gets through. That stays its child.
class HubDialer : public QObject
{
    Q_OBJECT

public:
    HubDialer(const HubOptions &options, QObject &parent);

    void dial();

signals:
    void connected(platform::HubTransport *transport);
    void failed(const QString &error);

private:
    QNetworkRequest requestFor(const QUrl &url) const;
    void negotiate();
    void choose(const wire::Json &offer);
    void await(HubTransport *transport);

    const HubOptions m_options;
    QNetworkAccessManager *m_network = nullptr;
    std::deque<std::string> m_untried;
};

} // namespace platform
