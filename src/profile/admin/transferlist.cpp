/*
 * Loads the transfers awaiting a decision and carries out an administrator's approval, deletion or
 * ban of the sender. The invokable methods check the position and hand a copy of the row to a
 * coroutine, which asks the server through Moderator and drops the row once the server agrees. A
 * failed step leaves the row in place.
 */
#include "profile/admin/transferlist.h"

#include "core/notices/busyoverlay.h"
#include "core/services.h"
#include "wire/transfers.h"

using platform::RowModel;

namespace profile {

namespace {

constexpr char listPath[] = "TransferredLog/AllTransferredLog/50";

QString removalOf(int transferId)
{
    return QString("TransferredLog/RecieveTransfer/%1").arg(transferId);
}

} // namespace

TransferList::TransferList(core::Services &services, Moderator &moderator)
    : m_services(services), m_moderator(moderator), m_life(services.scheduler), m_listing(services.scheduler)
{
    connect(&m_rows, &RowModel::retryRequested, this, &TransferList::GetAllTransfers);
}

void TransferList::clear()
{
    // Cancelled before the rows are emptied, so a listing still under way cannot refill them
    // later.
    m_listing.cancel();
    show(m_rows);
}

platform::Task<> TransferList::GetAllTransfers()
{
    clear();
    const auto busy = m_services.busy.hold();
    // No member is named, so the reply itself must be the array of transfers. When it is not,
    // list() has already marked the rows failed and told the player.
    const auto reply = co_await m_listing(m_moderator.list(listPath, &m_rows));
    if (!reply)
        co_return;

    QList<TransferRow> rows;
    for (const wire::Json &transfer : reply->json()) {
        const auto number = [&](std::string_view key) { return wire::toInt(wire::member(transfer, key)); };
        // A status other than Invitation leaves the row's invitation flag false.
        rows.append({number("tblTransferredLog_ID"), number("tblTransferredLog_SenderProfileID"),
                     wire::fromJson<QString>(wire::member(transfer, "tblUsername")),
                     number("tblTransferredLog_Amount"),
                     number("tblTransferredLog_Status") == int(wire::TransferStatus::Invitation)});
    }
    // Also ends the Loading state that list() set; an empty array gives an empty list that is
    // Ready.
    show(m_rows, rows);
}

void TransferList::submitTransfer(int position)
{
    if (m_rows.has(position))
        SubmitTransform(m_rows.rows().at(position));
}

void TransferList::deleteTransfer(int position)
{
    if (m_rows.has(position))
        DeleteTransform(m_rows.rows().at(position));
}

void TransferList::banSender(int position)
{
    if (m_rows.has(position))
        Baneduser(m_rows.rows().at(position));
}

platform::Task<> TransferList::SubmitTransform(TransferRow row)
{
    const auto busy = m_services.busy.hold();
    // Despite the Get in its path, this request is a PUT and is what approves the transfer.
    const QString path = QString("TransferredLog/GetTransferredLog/%1").arg(row.transferId);
    const platform::Task<bool> approvedStep = m_moderator.tell(m_moderator.put(path), "رکورد ثبت شد");
    const bool approved = co_await m_life(approvedStep);
    if (approved)
        removeRow(m_rows, &TransferRow::transferId, row.transferId);
}

/// The sender's coins are not given back: the sender's game took them when the gift was filed.
platform::Task<> TransferList::DeleteTransform(TransferRow row)
{
    const auto busy = m_services.busy.hold();
    const platform::Task<bool> deletedStep =
        m_moderator.tell(m_moderator.remove(removalOf(row.transferId)), "رکورد حذف شد");
    const bool deleted = co_await m_life(deletedStep);
    if (deleted)
        removeRow(m_rows, &TransferRow::transferId, row.transferId);
}

/// A ban that went through stays in force when the deletion fails, and the row stays for another try.
platform::Task<> TransferList::Baneduser(TransferRow row)
{
    const auto busy = m_services.busy.hold();
    // Passes no text, so a successful ban is silent here and the toast waits until the deletion
    // has succeeded too.
    const platform::Task<bool> bannedStep = m_moderator.tell(m_moderator.setBan(row.senderId, true));
    const bool banned = co_await m_life(bannedStep);
    if (!banned)
        co_return;
    const platform::Task<bool> deletedStep =
        m_moderator.tell(m_moderator.remove(removalOf(row.transferId)), "کاربر بن شد");
    const bool deleted = co_await m_life(deletedStep);
    if (deleted)
        removeRow(m_rows, &TransferRow::transferId, row.transferId);
}

} // namespace profile
