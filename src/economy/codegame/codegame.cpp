/*
 * Plays the guessing game: each opening draws a new code and empties the grid, the keypad fills
 * the current row, and check5number judges it. A guess hides the keypad, so openpanelnum must be
 * called before the next digit is taken. A right guess or a spent last row leads to endGame, which
 * closes the screen a second later.
 */
#include "economy/codegame/codegame.h"

#include "core/account/profilesync.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/missions.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"

using namespace std::chrono_literals;
using economy::coderules::length;

namespace economy {

CodeGame::CodeGame(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, menu::screens::codeGame, "Economy/codegame/CodeView.qml"), m_menu(menu)
{
}

QVariantList CodeGame::cells() const
{
    QVariantList list;
    for (const Cell &cell : m_cells)
        list.append(QVariantMap{{"digit", cell.digit}, {"mark", int(cell.mark)}});
    return list;
}

void CodeGame::onShown()
{
    m_menu.CloseActivityUser();
    m_helpShown = true;
    m_keypadShown = false;
    m_over = false;
    row = 1;
    digitstemp.clear();
    m_cells.fill({});
    digits = coderules::GenerateUnique5DigitsArray(m_services.random);
    emit changed();
}

void CodeGame::openpanelnum()
{
    if (m_over)
        return;
    m_helpShown = false;
    m_keypadShown = true;
    emit changed();
}

void CodeGame::clicknumber(int digit)
{
    // The code has no repeated digit, so a digit already in the row is refused, as is a sixth.
    if (m_over || !m_keypadShown || digitstemp.size() >= length || digitstemp.contains(digit))
        return;
    m_services.audio.PlayButton();
    // The grid is one flat array: in row 2 with three digits typed, the next goes to cell (2 - 1)
    // * 5 + 3 = 8.
    m_cells[(row - 1) * length + digitstemp.size()].digit = digit;
    digitstemp.append(digit);
    emit changed();
}

void CodeGame::RemoveLastCharacter()
{
    if (m_over || digitstemp.isEmpty())
        return;
    digitstemp.removeLast();
    // The digit has already left the list, so the list's size is now the place of the cell to
    // empty.
    m_cells[(row - 1) * length + digitstemp.size()].digit = -1;
    emit changed();
}

void CodeGame::ClearText()
{
    if (m_over)
        return;
    for (int j = 0; j < length; ++j)
        m_cells[(row - 1) * length + j].digit = -1;
    digitstemp.clear();
    emit changed();
}

void CodeGame::check5number()
{
    if (!submittable())
        return;
    if (paidRow()) {
        if (m_profile.coin < rowPrice) {
            m_services.toast.negative("سکه کافی نداری...", 2500ms);
            return;
        }
        // The price is taken and saved before the guess is judged, so a wrong last guess costs it
        // too.
        m_profile.coin -= rowPrice;
        m_services.save.SetProfile();
        m_services.sync.SendRequestOnQuit();
    }

    coderules::Code guess{};
    std::copy(digitstemp.begin(), digitstemp.end(), guess.begin());
    const coderules::Marks marks = coderules::judge(digits, guess);
    for (int j = 0; j < length; ++j)
        m_cells[(row - 1) * length + j].mark = marks[j];

    digitstemp.clear();
    m_helpShown = true;
    m_keypadShown = false;
    if (std::ranges::all_of(marks, [](coderules::Mark mark) { return mark == coderules::Mark::Right; })) {
        m_services.toast.positive("درست حدس زدی", 2s);
        m_ports.missions->saveMission(core::MissionId::CodeGame, 1);
        return endGame();
    }
    if (row >= rows) {
        m_services.toast.negative("متاسفانه شانست تموم شد", 2s);
        return endGame();
    }
    ++row;
    emit changed();
}

void CodeGame::endGame()
{
    // Blocks typing and submitting during the second before the screen closes.
    m_over = true;
    m_helpShown = false;
    emit changed();
    m_visit.after(1s, [this] { closePanel5game(); });
}

void CodeGame::closePanel5game()
{
    m_over = true;
    close();
}

} // namespace economy
