#pragma once

#include "menu/home/playgamecanvas.h"

namespace menu {

/// A panel that holds more of the home screen's doors.
class ChoicePanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(menu::PlayGameCanvas *home MEMBER m_home CONSTANT)

public:
    ChoicePanel(core::Services &services, QString id, QString view, PlayGameCanvas &home)
        : Controller(services, std::move(id), std::move(view)), m_home(&home)
    {
    }

private:
    PlayGameCanvas *m_home;
};

} // namespace menu
