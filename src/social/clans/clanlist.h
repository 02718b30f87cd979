#pragma once

#include "core/rest/request.h"
#include "platform/async/scope.h"
#include "platform/models/listmodel.h"
#include "social/clans/clanroomrow.h"

namespace core {
class ChatFilter;
struct Services;
} // namespace core

namespace social {

/// One list of clan rows. A new load supersedes one still in flight, so the rows never come twice.
class ClanList : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *rows READ rows CONSTANT)

public:
    /// Who counts as a member of a listed clan.
    enum class Membership {
        Always,
        AsServerSays,
        OwnClanOnly, ///< For another player's clans: the player's own clan among them.
    };

    ClanList(core::Services &services, const core::ChatFilter &filter, Membership membership);

    platform::RowModel *rows() { return &m_rows; }
    const ItemGroupGame *at(int position) const;

    void load(core::Request request, bool showsBusy);
    /// Asks again as the last load did.
    void reload(bool showsBusy);

private:
    void follow(int clanId, bool gone);
    platform::Task<> fetch(core::Request request, bool showsBusy);
    /// The clan that the player belongs to, or -100 for none.
    platform::Task<int> ownClan();

    core::Services &m_services;
    const core::ChatFilter &m_filter;
    const Membership m_membership;
    platform::ListModel<ItemGroupGame> m_rows;
    std::optional<core::Request> m_request;
    platform::Scope m_loading;
};

} // namespace social
