/*
 * Gives QML a read-only view of the player, read live from the profile, the server's values and
 * the clock. Nothing is cached, and one changed() signal serves every property, so a single
 * emission makes bindings on any of them read again. ServerLogic has no signal of its own, so a
 * new photo or plus shows only once the save system or the clock sets off changed().
 */
#pragma once

#include "core/clock/serverclock.h"
#include "core/state/savesystem.h"
#include "platform/provided.h"

namespace core {

/// The signed-in player as every view may show them. It follows SaveSystem::SetProfile().
class Player : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int profileId READ profileId NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(int avatar READ avatar NOTIFY changed)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(int bottle READ bottle NOTIFY changed)
    Q_PROPERTY(int coins READ coins NOTIFY changed)
    Q_PROPERTY(int plus READ plus NOTIFY changed)
    Q_PROPERTY(int messages READ messages NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(int xp READ xp NOTIFY changed)
    Q_PROPERTY(int supporterTier READ supporterTier NOTIFY changed)
    Q_PROPERTY(bool vip READ isVip NOTIFY changed)
    Q_PROPERTY(int vipDays READ vipDays NOTIFY changed)

public:
    // Binds to the records themselves and copies nothing, so all three arguments must outlive this
    // object.
    Player(const SaveSystem &save, const ServerLogic &server, const ServerClock &clock)
        : m_profile(save.profile), m_server(server), m_clock(clock)
    {
        connect(&save, &SaveSystem::profileChanged, this, &Player::changed);
        connect(&clock, &ServerClock::vipDaysChanged, this, &Player::changed);
    }

    // With no default constructor here, the QML engine obtains the singleton through this
    // function.
    static Player *create(QQmlEngine *engine, QJSEngine *) { return platform::provided<Player>(engine); }

    int profileId() const { return m_profile.profileId; }
    QString name() const { return m_profile.displayName; }
    int avatar() const { return m_profile.imageUrl; }
    QString photo() const { return m_server.AvatarUrl; }
    int bottle() const { return m_profile.bottle; }
    int coins() const { return m_profile.coin; }
    int plus() const { return m_server.Plus; }
    int messages() const { return m_profile.CountMassage; }
    int level() const { return m_profile.Level; }
    int xp() const { return m_profile.XP; }
    int supporterTier() const { return m_profile.Donate; }
    // VIP state comes from the clock and not from the profile's TypeVip, hence the second
    // connection in the constructor.
    bool isVip() const { return m_clock.isVip(); }
    int vipDays() const { return m_clock.daysLeftVip(); }

signals:
    void changed();

private:
    const Profile &m_profile;
    const ServerLogic &m_server;
    const ServerClock &m_clock;
};

} // namespace core
