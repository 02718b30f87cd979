#pragma once

#include "chat/board/messagelook.h"
#include "platform/async/scope.h"
#include "platform/models/listmodel.h"

namespace chat {

struct MessageRow {
    Q_GADGET
    Q_PROPERTY(chat::MessageLook look MEMBER look)

public:
    core::Chat _chat;
    MessageLook look;
};

/// The rows of a room, newest first.
class MessageBoard : public platform::ListModel<MessageRow>
{
public:
    explicit MessageBoard(platform::Scheduler &scheduler) : m_revealing(scheduler) {}

    int totalMassages = 30;

    void ReciveMassage(const MessageRow &row);
    /// Replaces the rows with a history, given oldest first. It appears over the next few frames.
    void showHistory(QList<MessageRow> history);
    void deletemsg(const QString &id);
    void ClearBoard();

private:
    platform::Task<> reveal();
    void moveFromBacklog(qsizetype count);

    QList<MessageRow> m_backlog; ///< Older than every row, and not shown yet.
    platform::Scope m_revealing;
};

} // namespace chat
