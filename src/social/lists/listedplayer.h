#pragma once

#include "core/ports/profilecards.h"
#include "platform/json.h"

#include <QObject>

namespace core {
class ChatFilter;
}

namespace social {

/// Another player as a PlayerItem shows them, with all that their card needs.
struct ListedPlayer {
    Q_GADGET
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(int avatar READ avatar)
    Q_PROPERTY(QString photo READ photo)
    Q_PROPERTY(int level READ level)
    Q_PROPERTY(int supporterTier READ supporterTier)
    Q_PROPERTY(QString inviteCode READ inviteCode)

public:
    core::FreindRequest player;

    QString name() const { return player.Username; }
    int avatar() const { return player.avatar; }
    QString photo() const { return player.urlImage; }
    int level() const { return player.Level; }
    int supporterTier() const { return player.Hami; }
    QString inviteCode() const { return player.InviteCode; }
};

/// The lists of friends and requests have keys of their own for the level and the photo. Another game may
/// have set the name without the filter, so it comes masked.
core::FreindRequest playerOf(const core::ChatFilter &filter, const wire::Json &row,
                             const char *levelKey = "tblProfile_Level",
                             const char *photoKey = "tblProfile_Pic");

} // namespace social
