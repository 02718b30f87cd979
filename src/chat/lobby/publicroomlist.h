/*
 * Declares the controller behind the public room screen, which gives QML a fixed room list and the
 * counts that the menu holds.
 */
#pragma once

#include "chat/room/catalogue.h"
#include "core/controller.h"
#include "menu/online/onlinecounts.h"

namespace menu {
class MenuCanvasTransition;
}

namespace chat {

class PublicRoomList : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QVariantList rooms READ rooms CONSTANT)
    Q_PROPERTY(menu::OnlineCounts *counts READ counts CONSTANT)

public:
    PublicRoomList(core::Services &services, menu::MenuCanvasTransition &menu);

    // Converted anew at each call; CONSTANT promises QML that the list will not change.
    QVariantList rooms() const { return toVariants(catalogue().rooms); }
    menu::OnlineCounts *counts() const;

    Q_INVOKABLE void enterRoom(int position);
    Q_INVOKABLE void openConverter();

private:
    void onHidden() override;

    // Held by reference, so the menu must outlive this controller.
    menu::MenuCanvasTransition &m_menu;
};

} // namespace chat
