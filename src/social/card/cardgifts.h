#pragma once

#include "core/controller.h"
#include "core/gifts/giftsender.h"
#include "core/ports/profilecards.h"

namespace menu {
class MenuCanvasTransition;
}

namespace social {

/// The card's gift panel: coins from the player's balance, or a VIP plan.
class CardGifts : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString receiverName READ receiverName NOTIFY receiverChanged)
    Q_PROPERTY(core::GiftSender *coins READ coins CONSTANT)

public:
    CardGifts(core::Services &services, menu::MenuCanvasTransition &menu);

    /// Starts over for another card.
    void setReceiver(const core::FreindRequest &receiver);

    QString receiverName() const { return m_receiver.Username; }
    core::GiftSender *coins() { return &m_sender; }

    Q_INVOKABLE void sendCoin() { onSendCoin(m_receiver); }
    /// `plan` is 0, 1 or 2, for one, three or six months.
    Q_INVOKABLE void giftVip(int plan);
    /// A super-administrator's free coins.
    void Sendcoinusers();

signals:
    void receiverChanged();
    void sent();

private:
    platform::Task<> onSendCoin(core::FreindRequest receiver);
    platform::Task<> Sendvip(core::FreindRequest receiver, wire::TransferKind kind);

    menu::MenuCanvasTransition &m_menu;
    core::GiftSender m_sender;
    core::FreindRequest m_receiver;
};

} // namespace social
