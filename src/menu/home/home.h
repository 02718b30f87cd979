#pragma once

#include <memory>

namespace core {
struct Services;
}

namespace menu {

class MenuCanvasTransition;

/// The home screen with its panels, the greeting and the mouse. Building this puts them on the stage.
class Home
{
public:
    Home(core::Services &services, MenuCanvasTransition &menu);
    ~Home();

private:
    struct Screens;
    std::unique_ptr<Screens> m_screens;
};

} // namespace menu
