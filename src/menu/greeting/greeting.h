#pragma once

#include <QObject>

namespace core {
struct DataKeeper;
struct Services;
class ServerClock;
} // namespace core

namespace menu {

class MenuCanvasTransition;

/// Whether a day has passed since the last claim, and the current day's reward is still there.
bool isCalendarDue(const core::DataKeeper &state, const core::ServerClock &clock);

/// Opens one panel for a returning player, once per run, as soon as the server's time is known.
class Greeting : public QObject
{
public:
    Greeting(core::Services &services, MenuCanvasTransition &menu);

private:
    void Activityreward();
    void openPanel();

    core::Services &m_services;
    MenuCanvasTransition &m_menu;
};

} // namespace menu
