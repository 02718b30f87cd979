#include "chat/board/messageboard.h"

using namespace std::chrono_literals;

namespace chat {

namespace {

/// More than a screen shows. The rows beyond cost nothing until they are scrolled to.
constexpr int screenful = 16;
constexpr platform::Duration frame = 16ms;

} // namespace

void MessageBoard::ReciveMassage(const MessageRow &row)
{
    insert(0, {row});
    while (rowCount() > totalMassages)
        removeAt(rowCount() - 1);
}

void MessageBoard::showHistory(QList<MessageRow> history)
{
    ClearBoard();
    std::ranges::reverse(history);
    m_backlog = std::move(history);
    reveal();
}

void MessageBoard::deletemsg(const QString &id)
{
    const auto hasId = [&](const MessageRow &row) { return !id.isEmpty() && row._chat.id == id; };
    removeIf(hasId);
    m_backlog.removeIf(hasId);
}

void MessageBoard::ClearBoard()
{
    m_revealing.cancel();
    m_backlog.clear();
    reset();
}

// Building a screenful of rows at once would take longer than a frame. So would the first row in the frame
// that has just opened the room, where the history mostly arrives.
platform::Task<> MessageBoard::reveal()
{
    while (!m_backlog.isEmpty() && rowCount() < screenful) {
        co_await m_revealing.delay(frame);
        moveFromBacklog(1);
    }
    moveFromBacklog(m_backlog.size());
}

void MessageBoard::moveFromBacklog(qsizetype count)
{
    insert(rowCount(), m_backlog.mid(0, std::min<qsizetype>(count, totalMassages - rowCount())));
    m_backlog.remove(0, count);
}

} // namespace chat
