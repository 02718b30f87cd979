/*
 * Declares the QML controller for transfers awaiting a decision. Each invokable method takes a row
 * position and has a private coroutine that takes the row by value, so the act does not depend on
 * later changes to the list.
 */
#pragma once

#include "platform/provided.h"
#include "profile/admin/consolerows.h"
#include "profile/admin/moderator.h"

namespace profile {

/// The coin gifts and invitation rewards that wait for an administrator.
class TransferList : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *rows READ rows CONSTANT)

public:
    TransferList(core::Services &services, Moderator &moderator);

    platform::RowModel *rows() { return &m_rows; }
    void clear();
    platform::Task<> GetAllTransfers();

    Q_INVOKABLE void submitTransfer(int position);
    Q_INVOKABLE void deleteTransfer(int position);
    Q_INVOKABLE void banSender(int position);

private:
    platform::Task<> SubmitTransform(TransferRow row);
    platform::Task<> DeleteTransform(TransferRow row);
    platform::Task<> Baneduser(TransferRow row);

    core::Services &m_services;
    Moderator &m_moderator;
    platform::ListModel<TransferRow> m_rows;
    platform::Scope m_life;
    // Separate from m_life so that clear() cancels a listing without stopping an act on a row.
    platform::Scope m_listing;
};

} // namespace profile
