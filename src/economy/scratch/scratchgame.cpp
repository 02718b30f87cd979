/*
 * Runs one round of the scratch card. onShown deals the answers and the hidden digits, and scratch
 * rubs the cover in dabs whose progress OnEraseProgress checks against the limit. At the limit
 * scratching stops, and a rewarded advert can raise it twice. GetNumber takes a single guess and
 * closes the card; m_answered then blocks scratching, guesses and late payouts until the next
 * reset.
 */
#include "economy/scratch/scratchgame.h"

#include "core/account/profilesync.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/ports/missions.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/random.h"

#include <QLineF>

using namespace std::chrono_literals;

namespace economy {

namespace {

// The limit goes from 20 to 40 to 60 percent, and at 60 no further advert is offered.
constexpr int firstLimit = 20;
constexpr int limitStep = 20;
constexpr int lastLimit = 60;
constexpr std::array columnX{-182, 0, 182};

} // namespace

ScratchGame::ScratchGame(core::Services &services, menu::MenuCanvasTransition &menu)
    : Controller(services, menu::screens::scratchGame, "Economy/scratch/ScratchView.qml"), m_menu(menu)
{
}

QVariantList ScratchGame::answers() const
{
    QVariantList list;
    for (const int number : m_answers)
        list.append(number);
    return list;
}

void ScratchGame::onShown()
{
    m_menu.CloseActivityUser();
    OnReset();
    m_answers = GenerateSmartRandomNumbers(m_services.random);
    // Drawn from all eight, so the hidden number need not be the base at index 0.
    numberScartch = m_answers.at(m_services.random.range(0, int(m_answers.size())));

    m_digits.clear();
    // 407 becomes 4, 0 and 7.
    const std::array values{numberScartch / 100, numberScartch / 10 % 10, numberScartch % 10};
    for (std::size_t i = 0; i < values.size(); ++i) {
        m_digits.append(QVariantMap{
            {"digit", values[i]},
            {"x", columnX[i]},
            {"y", m_services.random.range(-133, 133)},
            {"size", m_services.random.range(25, 35)},
            {"alignment", m_services.random.range(0, 9)},
        });
    }
    m_progressText = "یه کم خراش بده و عدد پنهون رو پیدا کن!";
    // Sent once both lists are filled, as answers and digits share this signal.
    emit dealt();
    emit changed();
}

void ScratchGame::scratch(QPointF from, QPointF to)
{
    // A quick finger jumps between two reports: the way between is rubbed in dabs half a brush apart, and the
    // limit is checked after each, so that no jump carries the card past it.
    const int steps = std::max(1, int(std::ceil(QLineF(from, to).length() / (brushRadius / 2))));
    // A stroke of 45 units makes three dabs 15 apart. The starting point itself is not rubbed, and
    // a press gives one dab where it lies. The flags are read before each dab because rub may have
    // just reached the limit.
    for (int i = 1; i <= steps && m_scratchable && !m_answered; ++i)
        rub(from + (to - from) * i / steps);
}

void ScratchGame::rub(QPointF at)
{
    const double radius = m_cover.erase(at.x(), at.y(), progressMAX / 100.0);
    if (radius > 0)
        emit rubbed(at.x(), at.y(), radius);
    OnEraseProgress(m_cover.bareShare());
}

void ScratchGame::OnEraseProgress(double share)
{
    // The digits stay hidden until the first dab.
    m_digitsShown = true;
    const int percent = scratchedPercent(share);
    m_percent = percent;
    m_progressText = "درصد خراش : " + QString::number(percent) + "%";
    // At a limit of 20 the cover stops at 410 of 2052 cells, which is 19.98 percent. The test
    // therefore relies on the rounded percent; a truncated one would stay at 19 and scratching
    // would never end.
    if (percent >= progressMAX) {
        m_scratchable = false;
        if (progressMAX < lastLimit) {
            m_services.toast.positive("ویدیو ببین تا شانس دوباره بگیری", 2500ms);
            m_advertOffered = true;
        } else {
            m_progressText = "شانست تمومه عدد رو حدس بزن";
        }
    }
    emit changed();
}

void ScratchGame::click_Scratch_video()
{
    if (m_answered)
        return;
    // The payout may arrive much later, so getRewrad checks the state again.
    m_ports.adverts->ShowRewardedAd(core::RewardedKind::ScratchCard, [this] { getRewrad(); });
}

void ScratchGame::getRewrad()
{
    // A late payout for a card that was already answered or closed buys nothing.
    if (!isShown() || m_answered || !m_advertOffered)
        return;
    m_advertOffered = false;
    // The cover is not reset, so scratching goes on from the share already bared.
    progressMAX += limitStep;
    m_scratchable = true;
    emit changed();
}

void ScratchGame::GetNumber(int number)
{
    if (m_answered)
        return;
    // Set before anything else, so a second tap during the closing second neither costs another
    // coin nor counts the mission twice.
    m_answered = true;
    m_scratchable = false;
    m_advertOffered = false;
    m_digitsShown = true;
    emit changed();

    if (number == numberScartch) {
        m_services.toast.positive("درسته", 1s);
        m_ports.missions->saveMission(core::MissionId::ScratchCard, 1);
    } else {
        // A wrong guess costs one coin, but never takes the balance below zero.
        if (m_profile.coin <= 0) {
            m_services.toast.negative("غلطه", 1s);
        } else {
            m_profile.coin -= 1;
            m_services.toast.negative("غلطه، 1 سکه کم شد", 1s);
        }
        m_services.save.SetProfile();
        m_services.sync.SendRequestOnQuit();
    }
    m_visit.after(1s, [this] { closepanelScratch(); });
}

void ScratchGame::closepanelScratch()
{
    // The card takes nothing more while it closes.
    m_answered = true;
    m_scratchable = false;
    m_advertOffered = false;
    emit changed();
    close();
}

// Leaves the answers and digits alone; onShown deals new ones right after. The view covers its
// card on the signal, in step with the cleared grid.
void ScratchGame::OnReset()
{
    m_cover.reset();
    m_answered = false;
    m_scratchable = true;
    m_advertOffered = false;
    m_digitsShown = false;
    m_percent = 0;
    progressMAX = firstLimit;
    emit covered();
}

} // namespace economy
