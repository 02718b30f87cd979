#pragma once

#include "core/controller.h"

namespace menu {

class MenuCanvasTransition;

/// The home screen.
class PlayGameCanvas : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER

public:
    PlayGameCanvas(core::Services &services, MenuCanvasTransition &menu);

    Q_INVOKABLE void onStartButton();

private:
    MenuCanvasTransition &m_menu;
};

} // namespace menu
