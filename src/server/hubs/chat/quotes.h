#pragma once

#include "wire/hub/chat.h"
#include "wire/json.h"

#include <deque>
#include <map>

namespace server {

using ChatRecord = wire::hub::ChatRecord<std::string>;

/// As the game reads it.
std::optional<ChatRecord> recordIn(const wire::Json &envelope);

/// What a reply to that row quotes, as `wire::hub::quoteKey` keeps it.
std::string quoteKeyOf(const ChatRecord &row);

/// The same envelope, but for the quote of its record. The record is written with the record's table, but
/// with only the members that it had, so that the game draws it as it would have.
std::string withoutQuote(wire::Json envelope, ChatRecord record);

/// What a reply may quote, besides the history: the rows relayed in each room since the start, as many as a
/// board holds. A deleted row is not among them.
class RelayedRows
{
public:
    bool holds(const std::string &room, const std::string &quoteKey) const;

    void add(const std::string &room, const std::string &messageId, const std::string &quoteKey);
    void remove(const std::string &room, const std::string &messageId);
    void clear(const std::string &room) { m_rooms.erase(room); }

private:
    struct Row {
        std::string messageId;
        std::string quoteKey;
    };

    std::map<std::string, std::deque<Row>> m_rooms;
};

} // namespace server
