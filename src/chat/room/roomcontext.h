#pragma once

#include "core/services.h"
#include "wire/hub/roomnames.h"

namespace core {
struct Profile;
}

namespace menu {
class MenuCanvasTransition;
}

namespace chat {

class WebSocketConnection;

/// What every part of the room screen works with.
struct RoomContext {
    core::Services &services;
    menu::MenuCanvasTransition &menu;
    WebSocketConnection &hub;
    core::Profile &profile;

    const QString &roomName() const;
    wire::RoomKind kind() const;
    bool isPrivate() const { return kind() == wire::RoomKind::Private; }
    /// Where texts are free and emoji are for VIPs.
    bool isVipRoom() const;

    /// The picture address that a peer sent, or nothing if it may not be fetched.
    QString trustedPicture(const QString &address) const;
};

} // namespace chat
