#pragma once

#include "core/boards/boardrow.h"
#include "core/clock/countdown.h"
#include "core/controller.h"
#include "platform/models/listmodel.h"

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// One of the three steps of the competition.
struct Milestone {
    Q_GADGET
    QML_VALUE_TYPE(milestone)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(QString prize MEMBER prize)
    Q_PROPERTY(double place MEMBER place)

public:
    int score = 0;
    QString prize;
    double place = 0; ///< Along the bar, from 0 at its start to 1 at its end.
};

struct WinnerRow {
    Q_GADGET
    Q_PROPERTY(QString playerName MEMBER playerName)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString mobile MEMBER mobile)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(QString reward MEMBER reward)

public:
    QString playerName;
    QString code;
    QString mobile;
    int score = 0;
    QString reward;
    WIRE_RECORD(playerName, code, mobile, score, reward)
};

/// Where the three markers stand on a bar that ends at the last milestone's points.
QList<double> milestonePlaces(int score1, int score2, int score3);

/// The contest of the operators: points towards three milestones until a set end, the best players, and the
/// winners of the draw.
class CashController : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QList<economy::Milestone> milestones READ milestones NOTIFY changed)
    Q_PROPERTY(core::Countdown *countdown READ countdown CONSTANT)
    Q_PROPERTY(QStringList timeLeft READ timeLeft NOTIFY timeChanged)
    Q_PROPERTY(int myScore MEMBER m_myScore NOTIFY changed)
    Q_PROPERTY(platform::RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(platform::RowModel *winners READ winners CONSTANT)
    Q_PROPERTY(bool winnersOpen MEMBER m_winnersOpen NOTIFY changed)

public:
    CashController(core::Services &services, menu::MenuCanvasTransition &menu);

    const QList<Milestone> &milestones() const { return m_milestones; }
    core::Countdown *countdown() { return &m_countdown; }
    /// Days, hours, minutes and seconds.
    QStringList timeLeft() const;
    platform::RowModel *rows() { return &m_rows; }
    platform::RowModel *winners() { return &m_winners; }

    Q_INVOKABLE void DetailUser(int rank);
    Q_INVOKABLE void clickinfo();
    Q_INVOKABLE void click_show_winner() { Datawinner(); }
    Q_INVOKABLE void closePanelWinner();

signals:
    void changed();
    void timeChanged();

private:
    void onShown() override;
    void onHidden() override;
    platform::Task<> Timers();
    platform::Task<> Datarewrad();
    platform::Task<> GetListPlayer();
    platform::Task<> Datawinner();

    menu::MenuCanvasTransition &m_menu;
    QList<Milestone> m_milestones;
    core::Countdown m_countdown;
    int m_myScore = 0;
    platform::ListModel<core::BoardRow> m_rows;
    platform::ListModel<WinnerRow> m_winners;
    bool m_winnersOpen = false;
};

} // namespace economy
