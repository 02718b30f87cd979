#include "profile/admin/transferlist.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/services.h"
#include "wire/transfers.h"

using namespace std::chrono_literals;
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
}

void TransferList::clear()
{
    m_listing.cancel();
    m_rows.reset();
    m_rows.setStatus(RowModel::Ready);
}

platform::Task<> TransferList::GetAllTransfers()
{
    clear();
    const auto busy = m_services.busy.hold();
    m_rows.setStatus(RowModel::Loading);
    const core::Reply reply = co_await m_listing(m_moderator.get(listPath));
    if (!reply.json().is_array()) {
        m_rows.setStatus(RowModel::Failed);
        co_return m_services.toast.serverError();
    }

    QList<TransferRow> rows;
    for (const wire::Json &transfer : reply.json()) {
        const auto number = [&](std::string_view key) { return wire::toInt(wire::member(transfer, key)); };
        rows.append({number("tblTransferredLog_ID"), number("tblTransferredLog_SenderProfileID"),
                     wire::fromJson<QString>(wire::member(transfer, "tblUsername")),
                     number("tblTransferredLog_Amount"),
                     number("tblTransferredLog_Status") == int(wire::TransferStatus::Invitation)});
    }
    m_rows.reset(rows);
    m_rows.setStatus(RowModel::Ready);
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
    const bool approved =
        co_await m_life(m_moderator.put(QString("TransferredLog/GetTransferredLog/%1").arg(row.transferId)));
    if (!approved)
        co_return m_services.toast.serverError();
    m_services.toast.positive("رکورد ثبت شد", 1s);
    removeRow(m_rows, &TransferRow::transferId, row.transferId);
}

/// The sender's coins are not given back: the sender's game took them when the gift was filed.
platform::Task<> TransferList::DeleteTransform(TransferRow row)
{
    const auto busy = m_services.busy.hold();
    const bool deleted = co_await m_life(m_moderator.remove(removalOf(row.transferId)));
    if (!deleted)
        co_return m_services.toast.serverError();
    m_services.toast.positive("رکورد حذف شد", 1s);
    removeRow(m_rows, &TransferRow::transferId, row.transferId);
}

/// A ban that went through stays in force when the deletion fails, and the row stays for another try.
platform::Task<> TransferList::Baneduser(TransferRow row)
{
    const auto busy = m_services.busy.hold();
    const bool banned = co_await m_life(m_moderator.setBan(row.senderId, true));
    if (!banned)
        co_return m_services.toast.serverError();
    const bool deleted = co_await m_life(m_moderator.remove(removalOf(row.transferId)));
    if (!deleted)
        co_return m_services.toast.serverError();
    m_services.toast.positive("کاربر بن شد", 1s);
    removeRow(m_rows, &TransferRow::transferId, row.transferId);
}

} // namespace profile
