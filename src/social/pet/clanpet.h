#pragma once

#include "core/clock/countdown.h"
#include "core/controller.h"
#include "core/ports/clanroom.h"
#include "platform/models/listmodel.h"
#include "social/pet/petrequests.h"
#include "social/pet/petrules.h"

namespace core {
class BottleInventory;
}

namespace menu {
class MenuCanvasTransition;
}

namespace social {

class ClanJoin;
class ClanMembers;

struct PetMission {
    Q_GADGET
    Q_PROPERTY(int bottleId MEMBER bottleId)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(int target MEMBER target)
    Q_PROPERTY(int progress MEMBER progress)
    Q_PROPERTY(bool met READ isMet)

public:
    int bottleId = 0;
    QString picture;
    int target = 0;
    int progress = 0;

    bool isMet() const { return progress >= target; }
};

struct PetBottle {
    Q_GADGET
    Q_PROPERTY(int bottleId MEMBER bottleId)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(int count MEMBER count)

public:
    int bottleId = 0;
    QString picture;
    int count = 0;
};

/// The clan's pet: its day of missions, the strip of bottles that it is fed from, its level-up, and the wait
/// for the next potion. It is also the clan's side of the chat room.
class ClanPet : public core::Controller, public core::ClanRoom
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int pet READ pet NOTIFY focusChanged)
    Q_PROPERTY(int level READ level NOTIFY focusChanged)
    Q_PROPERTY(QString clanName READ clanName NOTIFY focusChanged)
    Q_PROPERTY(platform::RowModel *missions READ missions CONSTANT)
    Q_PROPERTY(platform::RowModel *bottles READ bottles CONSTANT)
    Q_PROPERTY(core::Countdown *potion READ potionCountdown CONSTANT)
    Q_PROPERTY(bool levelUp MEMBER m_levelUp NOTIFY levelUpChanged)
    /// What of the level's chats was credited below the largest count.
    Q_PROPERTY(int levelUpChats MEMBER m_levelUpChats NOTIFY levelUpChanged)

public:
    ClanPet(core::Services &services, menu::MenuCanvasTransition &menu, core::BottleInventory &inventory,
            ClanJoin &join, ClanMembers &members);

    int pet() const;
    int level() const;
    QString clanName() const;
    platform::RowModel *missions() { return &m_missions; }
    platform::RowModel *bottles() { return &m_bottles; }

    void Timers() override;
    void leaveClanRoom() override;
    core::Countdown *potionCountdown() override { return &m_potion; }
    void BtnJoinGroup() override;
    void startGame() override;
    void clickbtnBottle() override;

    /// A bottle dropped on the pet. Yields whether it was eaten.
    Q_INVOKABLE bool checkbottleExist(int bottleId);
    /// Plays a sound, and yields the number of the reaction to show.
    Q_INVOKABLE int clickPet();
    Q_INVOKABLE void showmemberClan();
    Q_INVOKABLE void Btnopentournament();

signals:
    void focusChanged();
    void levelUpChanged();
    void refused();

private:
    void onShown() override;
    void showMissions();
    void showCounts();
    void checklevel();
    void setlevelclan();
    platform::Task<> startTimers();
    void startTimerPet(const QString &now);
    platform::Task<> hidelevelup();
    platform::Task<> take(int bottleId);

    menu::MenuCanvasTransition &m_menu;
    core::BottleInventory &m_inventory;
    ClanJoin &m_join;
    ClanMembers &m_members;
    const PetMissionTable m_table = PetMissionTable::load();
    PetRequests m_requests;
    core::Countdown m_potion;
    platform::ListModel<PetMission> m_missions;
    platform::ListModel<PetBottle> m_bottles;
    /// Bottles eaten that the server has yet to take.
    std::array<int, 20> m_eaten{};
    int m_rand = 0;
    bool m_levelUp = false;
    int m_levelUpChats = 0;
    platform::Scope m_countdown;
};

} // namespace social
