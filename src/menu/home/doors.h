#pragma once

#include "platform/provided.h"

namespace core {
struct Services;
}

namespace menu {

class MenuCanvasTransition;

/// Where the buttons of the home screen and of its panels lead.
class Doors : public QObject
{
    Q_OBJECT
    QML_CONTROLLER

public:
    enum Door {
        Party,
        BottleChoice,
        ChatChoice,
        BoardChoice,
        PublicRooms,
        ChatSettings,
        Friends,
        OwnClans,
        AllClans,
        Likes,
        Profile,
        Tournament,
        AxeGame,
        BallShooter,
        RockPaperScissors,
        WebGames,
        Missions,
        MoreMissions,
        Calendar,
        Store,
        Converter,
        Vip,
        Supporter,
        PlusShop,
        Cash,
        Settings,
        Faq,
        Information,
        PhoneNumber,
        MailHelp,
        ChatHelp,
        Channel,
        Rating,
    };
    Q_ENUM(Door)

    Doors(core::Services &services, MenuCanvasTransition &menu);

    Q_INVOKABLE void open(menu::Doors::Door door);
    /// One of the seven boards, by its number.
    Q_INVOKABLE void openBoard(int board);
    /// Whether the game came from a store that takes ratings.
    Q_INVOKABLE bool canRate() const;

private:
    void OnRateButton();
    /// Opens a web address, or tells the player that it cannot.
    void openLink(const std::string &address);

    core::Services &m_services;
    MenuCanvasTransition &m_menu;
};

} // namespace menu
