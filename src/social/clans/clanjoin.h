#pragma once

#include "platform/async/scope.h"

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace social {

/// Joins the clan in the menu's focus, from its room.
class ClanJoin : public QObject
{
    Q_OBJECT

public:
    ClanJoin(core::Services &services, menu::MenuCanvasTransition &menu);

    platform::Task<> JoinGroup();

private:
    core::Services &m_services;
    menu::MenuCanvasTransition &m_menu;
    platform::Scope m_life;
};

} // namespace social
