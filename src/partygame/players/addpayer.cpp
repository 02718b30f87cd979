/*
 * Collects the players of a match, charges for large groups and opens the wheel. The stored list
 * in the game data is the one that counts, and LoadPlayer copies it to the model after each change
 * and on each showing. Other screens come in through OpenAddPlayer, which remembers where the back
 * button may have to lead.
 */
#include "partygame/players/addpayer.h"

#include "core/clock/serverclock.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/state/gamedata.h"
#include "menu/menucanvastransition.h"
#include "partygame/players/roster.h"
#include "partygame/screenids.h"
#include "partygame/wheel/bottlecanvas.h"
#include "platform/stage/stage.h"

namespace partygame {

AddPayer::AddPayer(core::Services &services, menu::MenuCanvasTransition &menu, BottleCanvas &wheel)
    : Controller(services, screens::players, "PartyGame/players/PlayersView.qml"),
      m_menu(menu),
      m_wheel(wheel),
      m_name(services.keyboard, {.maxLength = 15})
{
    connect(&m_name, &core::TextEntry::submitted, this, &AddPayer::addPlayer);
    // VIP players start for free, so the price has to be read again when the VIP days change.
    connect(&services.clock, &core::ServerClock::vipDaysChanged, this, &AddPayer::priceChanged);
}

void AddPayer::OpenAddPlayer(const QString &fromScreen)
{
    openAddPlayerFromCanvas = fromScreen;
    m_stage.transition(fromScreen, id());
}

int AddPayer::price() const
{
    return startPrice(int(m_gameData.CustomPlayers.size()), m_services.clock.isVip());
}

void AddPayer::addPlayer()
{
    // A refused name stays in the entry, so it can be corrected.
    if (const QString error = CheckErrors(m_name.text(), m_gameData.CustomPlayers); !error.isEmpty())
        return m_services.toast.negative(error);

    m_gameData.CustomPlayers.append({m_name.text(), index_avatar});
    m_services.toast.positive("بازیکن جدید اضافه شد");
    m_name.clear();
    LoadPlayer();
}

void AddPayer::removePlayer(const QString &playerName)
{
    m_gameData.RemoveCustomPlayer(playerName);
    LoadPlayer();
}

void AddPayer::onPlayButton()
{
    if (m_gameData.CustomPlayers.size() < minPlayerCount)
        return m_services.toast.negative("حداقل دو بازیکن وارد کنید");
    // A free start skips the payment. With 5 players and no VIP it takes 30 coins, and a failed
    // payment stays on this screen.
    if (price() > 0 && !m_menu.spendCoins(price()))
        return;

    // The players may have changed since the wheel was last shown, so it is updated before it
    // appears.
    m_wheel.UpdateWheel();
    m_stage.transition(id(), screens::wheel);
}

void AddPayer::onBackButton()
{
    // Only the bank is returned to. A group that came from the scores goes to the pack choice
    // instead.
    m_stage.transition(id(), openAddPlayerFromCanvas == screens::bank ? screens::bank : screens::packChoice);
}

void AddPayer::onShown()
{
    m_name.clear();
    LoadPlayer();
    m_ports.adverts->HideBannerAd();
}

void AddPayer::LoadPlayer()
{
    // Runs on each showing too, so a rematch does not start with the scores of the last match.
    m_gameData.ResetCustomPlayersScore();
    QList<PlayerRow> newestFirst = rowsOf(m_gameData.CustomPlayers);
    std::ranges::reverse(newestFirst);
    m_players.reset(newestFirst);
    // The price follows the number of players: going from 5 to 4 lowers it from 30 to 15.
    emit priceChanged();
}

} // namespace partygame
