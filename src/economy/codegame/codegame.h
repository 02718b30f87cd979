/*
 * Holds the state of one round and shows it to QML, with changed as the one signal behind the
 * properties that vary. The current row's typed digits live twice, in digitstemp for judging and
 * in m_cells for display, and the two must be changed together.
 */
#pragma once

#include "core/controller.h"
#include "economy/codegame/coderules.h"

#include <QVariantList>

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// Five rows to find a code of five different digits; the last row costs coins.
class CodeGame : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    /// 25 of {digit, mark}, row by row; digit -1 is empty, mark a coderules::Mark.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(int row MEMBER row NOTIFY changed)
    Q_PROPERTY(bool helpShown MEMBER m_helpShown NOTIFY changed)
    Q_PROPERTY(bool keypadShown MEMBER m_keypadShown NOTIFY changed)
    Q_PROPERTY(bool submittable READ submittable NOTIFY changed)
    Q_PROPERTY(bool paidRow READ paidRow NOTIFY changed)
    Q_PROPERTY(bool over MEMBER m_over NOTIFY changed)
    Q_PROPERTY(int rowPrice MEMBER rowPrice CONSTANT)

public:
    static constexpr int rows = 5;
    static constexpr int rowPrice = 2;

    CodeGame(core::Services &services, menu::MenuCanvasTransition &menu);

    QVariantList cells() const;
    bool submittable() const { return !m_over && int(digitstemp.size()) == coderules::length; }
    // With five rows, this holds once row reaches 5.
    bool paidRow() const { return row >= rows; }

    Q_INVOKABLE void openpanelnum();
    Q_INVOKABLE void clicknumber(int digit);
    Q_INVOKABLE void RemoveLastCharacter();
    Q_INVOKABLE void ClearText();
    Q_INVOKABLE void check5number();
    Q_INVOKABLE void closePanel5game();

signals:
    void changed();

private:
    struct Cell {
        int digit = -1;
        coderules::Mark mark = coderules::Mark::Empty;
    };

    void onShown() override;
    void endGame();

    menu::MenuCanvasTransition &m_menu;
    // Place j of a row is at (row - 1) * length + j, so row has to stay from 1 to rows.
    std::array<Cell, rows * coderules::length> m_cells;
    coderules::Code digits{};
    // In the order typed, without repeats and at most length long; emptied after each judged
    // guess.
    QList<int> digitstemp;
    int row = 1;
    bool m_helpShown = true;
    bool m_keypadShown = false;
    // Once set, it stops input until onShown clears it.
    bool m_over = false;
};

} // namespace economy
