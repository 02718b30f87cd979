/*
 * Declares the store's controller, whose properties mix screen state held here with values read
 * from the player's profile. QML calls the invokable methods and rereads the properties on
 * changed. Opening the screen runs Timers, which sets the countdowns going if the server's time
 * can be had; hiding it stops them.
 */
#pragma once

#include "core/clock/countdown.h"
#include "core/controller.h"

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// The store: coin packs and the hourly video, message packs, and bottles.
class StoreManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    /// 1 coins, 2 messages, 3 bottles.
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(bool videoReady MEMBER m_isVideoReady NOTIFY changed)
    Q_PROPERTY(core::Countdown *videoWait READ videoWait CONSTANT)
    /// The wheel's discount shown now, 1 to 3, or 0.
    Q_PROPERTY(int offer MEMBER m_offer NOTIFY changed)
    Q_PROPERTY(core::Countdown *offerWait READ offerWait CONSTANT)
    Q_PROPERTY(int limitedPackUses READ limitedPackUses NOTIFY changed)
    Q_PROPERTY(bool starterTaken READ isStarterTaken NOTIFY changed)
    Q_PROPERTY(bool advertsRemoved READ areAdvertsRemoved NOTIFY changed)
    Q_PROPERTY(bool stickersOwned READ areStickersOwned NOTIFY changed)
    Q_PROPERTY(int wheelTier READ wheelTier NOTIFY changed)
    /// Each has `messages` and `price`.
    Q_PROPERTY(QVariantList messagePacks READ messagePacks CONSTANT)
    /// Each has `price` and `locked`.
    Q_PROPERTY(QVariantList bottles READ bottles NOTIFY changed)

public:
    StoreManager(core::Services &services, menu::MenuCanvasTransition &menu);

    // Points to a member, so it is valid only as long as this controller lives; the object is the
    // same throughout, which lets the property be CONSTANT.
    core::Countdown *videoWait() { return &m_videoWait; }
    core::Countdown *offerWait() { return &m_offerWait; }
    int limitedPackUses() const;
    bool isStarterTaken() const;
    bool areAdvertsRemoved() const;
    bool areStickersOwned() const;
    int wheelTier() const;
    QVariantList messagePacks() const;
    QVariantList bottles() const;

    /// `title`, `emoji`, `price` in toman, and `note`: what it gives.
    Q_INVOKABLE QVariantMap product(int index) const;

    Q_INVOKABLE void clickTab(int tab);
    Q_INVOKABLE void ProductPurchase(int index);
    Q_INVOKABLE void clickMassege(int pack);
    Q_INVOKABLE void clickBottle(int bottle);
    Q_INVOKABLE void click_rewrad_video();
    Q_INVOKABLE void openVip();
    Q_INVOKABLE void openSupporter();

signals:
    void changed();

private:
    void onShown() override;
    void onHidden() override;

    platform::Task<> Timers();
    void startVideoCountdown();
    void startOfferCountdown();
    // Clears the offer on screen and, if one is stored, in the saved profile too.
    void endOffer();
    void getRewrad();
    void refuseForCoins();

    menu::MenuCanvasTransition &m_menu;
    core::Countdown m_videoWait;
    core::Countdown m_offerWait;
    int m_tab = 1;
    // Keeps its last value when the server's time can't be had.
    bool m_isVideoReady = false;
    // Follows Type_off_package only once the offer is known to be running, so it can be 0 while
    // the profile still holds one.
    int m_offer = 0;
};

} // namespace economy
