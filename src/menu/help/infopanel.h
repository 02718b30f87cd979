#pragma once

#include "core/controller.h"
#include "menu/home/panelids.h"

namespace menu {

/// Introduces the game with a short video.
class InfoPanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER

public:
    explicit InfoPanel(core::Services &services)
        : Controller(services, screens::information, "Menu/help/InfoView.qml")
    {
    }
};

} // namespace menu
