#pragma once

#include "core/controller.h"
#include "core/ports/rewards.h"
#include "economy/rewards/plusoutbox.h"
#include "wire/capped.h"

namespace menu {
class Experience;
class MenuCanvasTransition;
} // namespace menu

namespace economy {

/// The reward popup. A reward is credited when it is granted; showing it, one after another, only celebrates.
class CoinManager : public core::Controller, public core::Rewards
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY changed)
    Q_PROPERTY(bool plus READ isPlus NOTIFY changed)
    Q_PROPERTY(int amount READ amount NOTIFY changed)
    /// The balance that the popup's counter shows.
    Q_PROPERTY(int value MEMBER m_value NOTIFY changed)

public:
    enum Phase { Opening, Offered, Collected };
    Q_ENUM(Phase)

    CoinManager(core::Services &services, const menu::MenuCanvasTransition &menu,
                menu::Experience &experience);

    void grantCoins(int count) override;
    void grantPlus(int count) override;
    int creditPlus(int count) override { return m_outbox.IncreasePluse(count); }
    void setXP(int count) override;

    PlusOutbox &plus() { return m_outbox; }

    bool isPlus() const { return m_shown.isPlus; }
    int amount() const { return m_shown.amount; }

    /// Sends the particles to the counter, and then closes.
    Q_INVOKABLE void closePanel();

signals:
    void changed();
    void amountShown();
    void particleLaunched(int index, int milliseconds);

private:
    struct Reward {
        bool isPlus = false;
        int amount = 0;
        int balanceBefore = 0;

        int balanceAfter() const { return wire::cappedSum(balanceBefore, std::max(0, amount)); }
    };

    /// Shows what was credited of a positive amount, or says that none of it fitted.
    void enqueueCredited(const Reward &reward);
    void enqueue(const Reward &reward);
    void showNext();
    void showcoin();
    platform::Task<> Animate();
    void anyPFinished();
    bool onBack() override;

    menu::Experience &m_experience;
    PlusOutbox m_outbox;
    QList<Reward> m_waiting;
    Reward m_shown;
    Phase m_phase = Opening;
    int m_value = 0;
};

} // namespace economy
