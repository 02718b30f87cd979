#pragma once

#include <memory>

namespace core {
struct Ports;
struct Services;
} // namespace core

namespace menu {
class MenuCanvasTransition;
}

namespace chat {

/// The hubs' clients and the rooms. The hubs connect when the menu starts.
class Chat
{
public:
    Chat(core::Services &services, menu::MenuCanvasTransition &menu);
    ~Chat();

    /// Fills in the ports that this feature serves.
    void serve(core::Ports &ports);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace chat
