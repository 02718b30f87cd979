#pragma once

#include "core/controller.h"

namespace menu {

/// Shows a text message at the top of the window, as a phone would.
class TextMessageBanner : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString text MEMBER m_text NOTIFY received)

public:
    explicit TextMessageBanner(core::Services &services)
        : Controller(services, "textMessage", "Menu/phone/TextMessageView.qml", platform::Layer::Notices)
    {
    }

    void receive(const QString &text)
    {
        m_text = text;
        emit received();
        show();
    }

signals:
    void received();

private:
    QString m_text;
};

} // namespace menu
