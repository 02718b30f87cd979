/*
 * Finds the chat record in an envelope, derives the key by which a reply quotes it, and can write
 * the envelope again without its quote. For each room it also holds the keys of the latest relayed
 * rows in a bounded queue in memory, which a restart empties.
 */
#include "server/hubs/chat/quotes.h"

#include "wire/hub/roomnames.h"

using wire::Json;
using wire::member;

namespace server {

std::optional<ChatRecord> recordIn(const Json &envelope)
{
    const Json &record = member(member(envelope, "chat"), "chat");
    return record.is_object() ? std::optional(wire::fromJson<ChatRecord>(record)) : std::nullopt;
}

std::string quoteKeyOf(const ChatRecord &row)
{
    return wire::hub::quoteKey(row.displayName, wire::hub::quoteOf(row.massage));
}

std::string withoutQuote(Json envelope, ChatRecord record)
{
    record.MassageReply.clear();
    // A heart's name is whom it is for, which the hub has checked.
    if (!record.love)
        record.UserReply.clear();
    // The envelope must be one in which recordIn found a record. This is a reference into it, so
    // the assignment below changes what is dumped.
    Json &original = envelope["chat"]["chat"];
    Json rewritten = wire::toJson(record);
    // Erasing yields the next entry, so the loop steps forward by itself only when it keeps one.
    for (auto entry = rewritten.begin(); entry != rewritten.end();)
        entry = original.contains(entry.key()) ? std::next(entry) : rewritten.erase(entry);
    original = std::move(rewritten);
    return wire::dump(envelope);
}

bool RelayedRows::holds(const std::string &room, const std::string &quoteKey) const
{
    const auto found = m_rooms.find(room);
    return found != m_rooms.end() &&
           std::ranges::any_of(found->second, [&](const Row &row) { return row.quoteKey == quoteKey; });
}

void RelayedRows::add(const std::string &room, const std::string &messageId, const std::string &quoteKey)
{
    // No board holds more rows than a history does.
    std::deque<Row> &rows = m_rooms[room];
    rows.push_back({messageId, quoteKey});
    if (rows.size() > std::size_t(wire::keptMessages))
        rows.pop_front();
}

void RelayedRows::remove(const std::string &room, const std::string &messageId)
{
    // Rows added without an id would all match an empty one, so an empty id removes nothing.
    if (const auto found = m_rooms.find(room); found != m_rooms.end() && !messageId.empty())
        std::erase_if(found->second, [&](const Row &row) { return row.messageId == messageId; });
}

} // namespace server
