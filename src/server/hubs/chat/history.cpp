/*
 * Keeps the envelopes of rooms as database rows, each with its author and the key by which a reply
 * quotes it, so that a quote is looked up without parsing envelopes. The row id gives the order:
 * reading goes from the lowest, and trimming keeps the highest. Adding a row and changing a limit
 * trim the room within the same transaction, so a room over its limit is not committed.
 */
#include "server/hubs/chat/history.h"

#include "server/hubs/chat/quotes.h"
#include "wire/hub/roomnames.h"
#include "wire/lenient.h"

namespace server {

History::History(Database &db) : m_db(db)
{
    // Fills in the rows that have no key yet. One without a record gets an empty text, not NULL,
    // so the next start does not select it again.
    for (const wire::Json &row :
         m_db.rows("SELECT id, envelope FROM room_messages WHERE quote_key IS NULL")) {
        const auto record = recordIn(wire::parseLenient(wire::toText(row["envelope"])).value_or(nullptr));
        m_db.run("UPDATE room_messages SET quote_key = ? WHERE id = ?", record ? quoteKeyOf(*record) : "",
                 row["id"].get<int>());
    }
}

wire::Json History::of(const std::string &room) const
{
    wire::Json envelopes = wire::Json::array();
    for (wire::Json &row : m_db.rows("SELECT envelope FROM room_messages WHERE room = ? ORDER BY id", room))
        envelopes.push_back(std::move(row.front()));
    return envelopes;
}

std::optional<int> History::authorOf(const std::string &room, const std::string &messageId) const
{
    // Rows may be stored with an empty message id, so an empty one identifies none of them.
    if (messageId.empty())
        return std::nullopt;
    return wire::fromJson<std::optional<int>>(
        m_db.value("SELECT author_id FROM room_messages WHERE room = ? AND message_id = ?", room, messageId));
}

bool History::holdsQuote(const std::string &room, const std::string &quoteKey) const
{
    return m_db.exists("SELECT 1 FROM room_messages WHERE room = ? AND quote_key = ?", room, quoteKey);
}

void History::add(const std::string &room, const std::string &messageId, int authorId,
                  const std::string &envelope, const std::string &quoteKey)
{
    m_db.transaction([&] {
        m_db.run("INSERT INTO room_messages (room, message_id, author_id, envelope, quote_key) VALUES (?, ?, "
                 "?, ?, ?)",
                 room, messageId, authorId, envelope, quoteKey);
        trim(room);
    });
}

void History::remove(const std::string &room, const std::string &messageId)
{
    m_db.run("DELETE FROM room_messages WHERE room = ? AND message_id = ?", room, messageId);
}

void History::clear(const std::string &room)
{
    m_db.transaction([&] {
        m_db.run("DELETE FROM room_messages WHERE room = ?", room);
        m_db.run("DELETE FROM room_limits WHERE room = ?", room);
    });
}

void History::setLimit(const std::string &room, int keptMessages)
{
    m_db.transaction([&] {
        // A limit can only lower what a room keeps: -5 is stored as 0, which keeps nothing, and a
        // number above wire::keptMessages is stored as that maximum.
        m_db.run("INSERT OR REPLACE INTO room_limits VALUES (?, ?)", room,
                 std::clamp(keptMessages, 0, wire::keptMessages));
        trim(room);
    });
}

void History::trim(const std::string &room)
{
    // The offset skips the newest rows and the rest are deleted. With a limit of 3 and ids 1 to 5,
    // it skips 5, 4 and 3 and deletes 2 and 1. SQLite takes OFFSET only after LIMIT, and -1 means
    // no limit.
    m_db.run("DELETE FROM room_messages WHERE id IN (SELECT id FROM room_messages WHERE room = ?1 ORDER BY "
             "id DESC "
             "LIMIT -1 OFFSET coalesce((SELECT kept_messages FROM room_limits WHERE room = ?1), ?2))",
             room, wire::keptMessages);
}

} // namespace server
