#pragma once

#include "platform/models/listmodel.h"

// The rows of the console's lists. A row is found again by its id, since rows may go while a request runs.
namespace profile {

struct ReportRow {
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QString name MEMBER playerText)
    Q_PROPERTY(QString description MEMBER massgae)

public:
    int number = 0; ///< Counted from 1 across the pages.
    int reportID = 0;
    int blockingProfileID = 0;
    QString playerText;
    QString massgae;
};

struct PhotoRow {
    Q_GADGET
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(int owner MEMBER Profile_ID)

public:
    int Avatar_ID = 0;
    int Profile_ID = 0;
    QString photo; ///< The whole address.
};

struct BannedRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString inviteCode MEMBER inviteCode)

public:
    int profileId = 0;
    QString name;
    QString inviteCode;
};

struct TransferRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int amount MEMBER amount)
    Q_PROPERTY(bool invitation MEMBER invitation)

public:
    int transferId = 0;
    int senderId = 0;
    QString name;
    int amount = 0;
    bool invitation = false; ///< The reward for bringing a friend, not a gift between players.
};

template <typename Row>
void show(platform::ListModel<Row> &model, QList<Row> rows = {})
{
    model.reset(std::move(rows));
    model.setStatus(platform::RowModel::Ready);
}

/// Removes the row whose member equals the id, if it is still there, and says how many went.
template <typename Row, typename Member>
int removeRow(platform::ListModel<Row> &rows, Member Row::*member, int id)
{
    const int before = rows.rowCount();
    rows.removeIf([&](const Row &row) { return row.*member == id; });
    return before - rows.rowCount();
}

} // namespace profile
