#pragma once

#include "core/controller.h"
#include "economy/wheel/spinrewards.h"
#include "economy/wheel/wheelprizes.h"
#include "platform/models/listmodel.h"

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// A piece as the wheel shows it.
struct WheelPieceRow {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString amount MEMBER amount)

public:
    QString icon;
    QString label;
    QString amount;
};

/// The prize wheel, spun once every 12 hours of the server's clock.
class SpinerManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *pieces READ pieces CONSTANT)
    Q_PROPERTY(int pieceAngle READ pieceAngle NOTIFY wheelBuilt)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY wheelBuilt)
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(bool videoOffered READ isVideoOffered NOTIFY changed)
    Q_PROPERTY(QString prizePicture READ prizePicture NOTIFY changed)
    Q_PROPERTY(QString prizeText READ prizeText NOTIFY changed)

public:
    enum Phase { Ready, Checking, Spinning, Revealing, Revealed, Collecting };
    Q_ENUM(Phase)

    SpinerManager(core::Services &services, menu::MenuCanvasTransition &menu);

    platform::RowModel *pieces() { return &m_pieces; }
    int pieceAngle() const { return pk.pieceAngle(); }
    QString caption() const;
    bool isVideoOffered() const { return m_phase == Revealed && canRaise(result); }
    QString prizePicture() const;
    QString prizeText() const;

    /// Spins, and once the prize is shown, collects it.
    Q_INVOKABLE void rotateBottle() { spin(); }
    Q_INVOKABLE void ClickVideo();
    /// Leaves without spinning.
    Q_INVOKABLE void Closepanel();
    /// Called with the wheel's angle on every frame of its turn.
    Q_INVOKABLE void tick(double angle);

signals:
    void wheelBuilt();
    void changed();
    void spinStarted(double toAngle, int milliseconds);
    void landed(int index);
    void ticked();

private:
    void onShown() override;
    platform::Task<> spin();
    void getRewrad();
    void collect();
    void Endanim();
    /// Pays a result of the player's tier, and clears it from the saved state in the same save.
    void pay(int won);
    QString prizeTextOf(int won) const;
    void setPhase(Phase phase);

    menu::MenuCanvasTransition &m_menu;
    SpinRewards pk;
    WheelTicks m_ticks;
    platform::ListModel<WheelPieceRow> m_pieces;
    QString m_title;
    Phase m_phase = Ready;
    int result = -1;
};

} // namespace economy
