#pragma once

#include "core/clock/countdown.h"
#include "core/controller.h"
#include "economy/calendar/calendarrules.h"

namespace economy {

/// The daily calendar: free coins once a day over 14 days, a bundle for each day, and a streak of videos.
class DailyManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool ready MEMBER m_isReady NOTIFY changed)
    Q_PROPERTY(int today READ today NOTIFY changed)
    /// Each has `day`, `coins` and `state`: 0 done, 1 open, 2 locked.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    /// Each has `day`, `slot`, `coins`, `messages`, `price` and `state`.
    Q_PROPERTY(QVariantList bundles READ bundles NOTIFY changed)
    Q_PROPERTY(int offeredSlot READ offeredSlot NOTIFY changed)
    Q_PROPERTY(core::Countdown *claimWait READ claimWait CONSTANT)
    Q_PROPERTY(bool videoReady MEMBER m_isVideoReady NOTIFY changed)
    Q_PROPERTY(core::Countdown *videoWait READ videoWait CONSTANT)
    Q_PROPERTY(int streak READ streak NOTIFY changed)

public:
    static constexpr int streakLength = 7;

    explicit DailyManager(core::Services &services);

    int today() const;
    QVariantList days() const;
    QVariantList bundles() const;
    int offeredSlot() const;
    core::Countdown *claimWait() { return &m_claimWait; }
    core::Countdown *videoWait() { return &m_videoWait; }
    int streak() const;

    Q_INVOKABLE void clickDailyCoin();
    Q_INVOKABLE void ProductPurchase(int slot);
    Q_INVOKABLE void click_rewrad_video();

signals:
    void changed();

private:
    void onShown() override;
    void onHidden() override;

    platform::Task<> timer();
    void beginClaimCountdown();
    void Rewardsdays(bool waiting);
    void beginVideoCountdown();
    void getRewrad();

    core::Countdown m_claimWait;
    core::Countdown m_videoWait;
    calendar::Layout m_layout;
    bool m_isReady = false;
    bool m_isWaiting = true;
    bool m_isVideoReady = false;
};

} // namespace economy
