/*
 * Declares the page where the player sets how chat looks. The two catalogue lists are constant,
 * and the other properties share one changed signal, because a single choice can alter both its
 * own control and the sample.
 */
#pragma once

#include "chat/board/messagelook.h"
#include "chat/room/roomcontext.h"
#include "core/controller.h"

namespace chat {

class MessageSender;

/// How the player's chat looks. A choice holds at once, and reaches the server when the page closes.
class SettingChatController : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QVariantList backgrounds READ backgrounds CONSTANT)
    Q_PROPERTY(QVariantList effects READ effects CONSTANT)
    Q_PROPERTY(int background READ background NOTIFY changed)
    Q_PROPERTY(int effect READ effect NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(int sizefont READ sizefont NOTIFY changed)
    Q_PROPERTY(bool announcesEntry READ announcesEntry NOTIFY changed)
    Q_PROPERTY(bool receivesNotices READ receivesNotices NOTIFY changed)
    Q_PROPERTY(chat::MessageLook sample READ sample NOTIFY changed)

public:
    SettingChatController(const RoomContext &room, const MessageSender &sender);

    // Converted anew at each call; as the property is constant, bindings have no signal that would
    // make them read it again.
    QVariantList backgrounds() const { return toVariants(catalogue().backgrounds); }
    QVariantList effects() const { return toVariants(catalogue().effects); }
    int background() const;
    int effect() const;
    QColor textColor() const;
    int sizefont() const;
    bool announcesEntry() const;
    bool receivesNotices() const;
    // Built from the current profile at each read and not cached, so it needs no update step of
    // its own.
    MessageLook sample() const;

    Q_INVOKABLE void colorChanged(const QColor &color);
    Q_INVOKABLE void setBackground(int index);
    // May leave the effect as it was, so the control should follow the effect property and not the
    // index it passed.
    Q_INVOKABLE void setEffectProf(int index);
    Q_INVOKABLE void changeSizefont(bool up);
    Q_INVOKABLE void clickEnterhami();
    Q_INVOKABLE void clickNotif();

signals:
    void changed();

private:
    // Fills in a blank text colour. Its counterpart onHidden is where the choices are saved and
    // sent.
    void onShown() override;
    void onHidden() override;

    menu::MenuCanvasTransition &m_menu;
    // Const, as the page only asks it for the player's own record to base the sample on.
    const MessageSender &m_sender;
};

} // namespace chat
