/*
 * Declares the QML controller behind the list of banned players. QML passes only a row position to
 * unblockUser(), while the private coroutine takes a BannedRow by value, so it keeps its own copy
 * of the player across waits.
 */
#pragma once

#include "platform/provided.h"
#include "profile/admin/consolerows.h"
#include "profile/admin/moderator.h"

namespace profile {

/// The banned players, whose bans are lifted with one tap.
class BannedList : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *rows READ rows CONSTANT)

public:
    BannedList(core::Services &services, Moderator &moderator);

    platform::RowModel *rows() { return &m_rows; }
    void clear();
    platform::Task<> GetBannedUsers();

    Q_INVOKABLE void unblockUser(int position);

private:
    platform::Task<> Unblobkuser(BannedRow row);

    core::Services &m_services;
    Moderator &m_moderator;
    platform::ListModel<BannedRow> m_rows;
    platform::Scope m_life;
    platform::Scope m_listing;
};

} // namespace profile
