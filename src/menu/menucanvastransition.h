#pragma once

#include "core/account/admins.h"
#include "core/account/entitlements.h"
#include "core/text/chatfilter.h"
#include "menu/adverts/houseadverts.h"
#include "menu/avatar/avatarviewer.h"
#include "menu/offers/offerpanel.h"
#include "menu/online/onlinecounts.h"
#include "menu/online/onlinegate.h"
#include "menu/progression/progression.h"
#include "menu/screenids.h"

namespace core {
class ApplicationQuit;
}

namespace menu {

enum class StoreTab { Coins = 1, Messages, Bottles };
enum class Board { Likes = 1, Tournament, Inventory, Axe, Mouse, ClanMembers, Clans };
enum class ClanTab { Own = 1, All };

/// The chat room being entered or shown.
struct RoomFocus {
    QString roomName;     ///< Its name on the hub; empty outside a room.
    QString roomid;       ///< The membership id of the last join.
    QString roomNamegame; ///< The title of a clan's room.
    QString clientName;   ///< The partner in a private room.
    int tblFriendShip_ID = 0;
    int usersProfile_ID = 0;
};

struct ClanFocus {
    int clanID = 0;
    bool ismember = false;
    int capacity_clan = 0;
    int level_clan = 1;
    int index_character = 0;
};

/// The hub of the main scene: the state that screens hand each other, and the ways between features.
class MenuCanvasTransition : public QObject
{
    Q_OBJECT
    QML_CONTROLLER

public:
    MenuCanvasTransition(core::Services &services, const core::ApplicationQuit &app);

    /// Opens the scene, once every feature is built.
    void start();

    OnlineGate gate;
    OnlineCounts onlineCounts;
    RoomFocus room;
    ClanFocus clan;
    HouseAdverts houseAdverts;
    const core::ChatFilter chatFilter{core::ChatFilter::forbiddenWords()};
    core::Admins admins;
    core::Entitlements entitlements;
    Progression progression;

    // They only choose what is shown; the server checks the role of each request's account.
    bool admin = false;
    bool superAdmin = false;
    bool consoleAsksPassword = false;

    // What a screen opens on.
    StoreTab type_tab = StoreTab::Coins;
    Board type_leaderboard = Board::Likes;
    ClanTab type_onlinegame = ClanTab::Own;
    int TypeMission = 0;

    /// Shows one of menu::screens, with the keyboard out of the way.
    Q_INVOKABLE void open(const QString &screenId);

    void OpenMenu();
    void OpenChooseQuestionCanvas();
    void OpenStore(StoreTab tab = StoreTab::Coins);
    void OpenMissionCanvas(int page);
    void OpenleaderboardCanvas(Board board);

    // One of these three pages shows at a time. They make no checks: a player's tap goes through `gate`.
    void OpenChatCanvas() { openOnlinePage(screens::publicRooms); }
    void OpenFreindsCanvas() { openOnlinePage(screens::friends); }
    void OpenOnlineGameCanvas(ClanTab tab);

    /// The chat choice, or the phone page for a player without a verified number.
    void Openpanle_ChatChoose();
    void openpanelphone() { OpenActivityUser(pages::verifyPhone); }

    /// The avatar viewer. It has a delete button if there is a `deletePhoto` for it to call.
    void openpanelavatar(const QString &address, int avatar, std::function<void()> deletePhoto = {});

    void OpenActivityUser(int page);
    void CloseActivityUser() { m_offers.close(); }
    /// One of the four VIP offers, at random.
    void offerVip();

    /// Takes the coins if the player has them. If not, says so and makes an offer.
    bool spendCoins(int price);

signals:
    void started();
    /// The chat hub has connected and told the server's time.
    void clockReady();
    /// The numbers of players in the public rooms may have changed.
    void onlineCountsStale();
    /// Of the room or clan in focus, or of the administrator flags.
    void focusChanged();
    /// The hub connections are to stop.
    void quitting();

    // Emitted by screens. The scene is torn down once control is back in the event loop.
    void mainSceneRequested();
    void startSceneRequested();

private:
    void onBack();
    void openOnlinePage(const QString &screenId);

    core::Services &m_services;
    OfferPanel m_offers;
    AvatarViewer m_avatarViewer{m_services};
};

} // namespace menu
