/*
 * Declares the controller that the wheel's view binds to. The view reads its state as properties,
 * calls back through the invokable methods and follows the signals to turn the bottle.
 * wheelBuilt() announces a new set of players, while phaseChanged() refreshes the caption and the
 * end button together, since both depend on the phase.
 */
#pragma once

#include "core/controller.h"
#include "partygame/playerrow.h"
#include "partygame/wheel/pickerwheel.h"
#include "platform/models/listmodel.h"

namespace menu {
class MenuCanvasTransition;
}

namespace partygame {

class QuestionSelection;

/// The wheel screen: the bottle picks who answers next.
class BottleCanvas : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *pieces READ pieces CONSTANT)
    Q_PROPERTY(double pieceAngle READ pieceAngle NOTIFY wheelBuilt)
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY phaseChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY phaseChanged)
    Q_PROPERTY(bool canEnd READ canEnd NOTIFY phaseChanged)

public:
    enum Phase { Idle, Spinning, Landed };
    Q_ENUM(Phase)

    BottleCanvas(core::Services &services, menu::MenuCanvasTransition &menu, QuestionSelection &turn);

    /// Begins a match with the stored players.
    void UpdateWheel();

    platform::RowModel *pieces() { return &m_pieces; }
    double pieceAngle() const { return pk.pieceAngle(); }
    QString caption() const;
    // False until the first spin of a match, and again while the bottle turns or has landed.
    bool canEnd() const { return m_phase == Idle && rotateCounter > 0; }

    Q_INVOKABLE void rotateBottle() { spin(); }
    Q_INVOKABLE void onEndMatchButton();
    Q_INVOKABLE void onPauseButton();

signals:
    void wheelBuilt();
    void phaseChanged();
    // toAngle already holds the full turns, so it runs to thousands of degrees.
    void spinStarted(double fromAngle, double toAngle, int milliseconds);
    void landed(int index);

private:
    void onShown() override;
    void onHidden() override;
    platform::Task<> spin();
    void setPhase(Phase phase);

    menu::MenuCanvasTransition &m_menu;
    QuestionSelection &m_turn;
    PickerWheel pk;
    platform::ListModel<PlayerRow> m_pieces;
    Phase m_phase = Idle;
    int m_chosen = 0;
    int rotateCounter = 0;
};

} // namespace partygame
