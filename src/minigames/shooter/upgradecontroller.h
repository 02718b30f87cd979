/*
 * Declares the upgrade shop's controller, whose properties are views onto the shared ShooterState.
 * Those that can change all notify through one signal, sent after each purchase and whenever the
 * screen is shown, so the view never has to work out which values moved.
 */
#pragma once

#include "core/controller.h"

namespace minigames {

// A declaration is enough here, as only a pointer to one of its members is used.
class DataController;
struct ShooterState;

/// Sells steps of the two upgrades at doubling prices, and single missiles, bombs and lasers.
class UpgradeController : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int coins READ coins NOTIFY changed)
    Q_PROPERTY(int ssLevel READ ssLevel NOTIFY changed)
    Q_PROPERTY(int bpLevel READ bpLevel NOTIFY changed)
    Q_PROPERTY(QString ssPrice READ ssPrice NOTIFY changed)
    Q_PROPERTY(QString bpPrice READ bpPrice NOTIFY changed)
    Q_PROPERTY(bool canUpgradeSS READ canUpgradeSS NOTIFY changed)
    Q_PROPERTY(bool canUpgradeBP READ canUpgradeBP NOTIFY changed)
    Q_PROPERTY(int missiles READ missiles NOTIFY changed)
    Q_PROPERTY(int bombs READ bombs NOTIFY changed)
    Q_PROPERTY(int lasers READ lasers NOTIFY changed)
    Q_PROPERTY(int MissilePrice READ MissilePrice CONSTANT)
    Q_PROPERTY(int BombPrice READ BombPrice CONSTANT)
    Q_PROPERTY(int LasserPrice READ LasserPrice CONSTANT)
    Q_PROPERTY(int maxLevel READ maxLevel CONSTANT)

public:
    UpgradeController(core::Services &services, ShooterState &state);

    int coins() const;
    int ssLevel() const;
    int bpLevel() const;
    QString ssPrice() const;
    QString bpPrice() const;
    // Looks at the coins alone; the top level is checked in upgrade.
    bool canUpgradeSS() const;
    bool canUpgradeBP() const;
    int missiles() const;
    int bombs() const;
    int lasers() const;
    int MissilePrice() const;
    int BombPrice() const;
    int LasserPrice() const;
    static int maxLevel();

    Q_INVOKABLE void Upgrade_SS();
    Q_INVOKABLE void Upgrade_BP();
    Q_INVOKABLE void buyLasser();
    Q_INVOKABLE void buyBomb();
    Q_INVOKABLE void buyMissile();
    Q_INVOKABLE void BackBtn();

signals:
    void changed();

private:
    // Coins and stocks may have changed while another screen was up.
    void onShown() override { emit changed(); }
    /// Coins strictly above the price buy it.
    bool affords(qint64 price) const;
    // Here level is the one held before the step, and it sets the price.
    void upgrade(int level, int maxLevel, void (DataController::*increase)(int));
    void buyWeapon(int price, int stock, void (*add)(ShooterState &));

    // Not owned, so it must outlive this controller.
    ShooterState &m_state;
};

} // namespace minigames
