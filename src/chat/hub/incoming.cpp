/*
 * Parses the envelopes that the hub relays, singly or as a room's history. It keeps no state of
 * its own, so the hub's handlers can call it on their worker thread. Text that cannot be parsed
 * becomes a null value and ends as "no envelope".
 */
#include "chat/hub/incoming.h"

#include "wire/hub/roomnames.h"
#include "wire/lenient.h"

using wire::Json;
using wire::member;

namespace chat {

namespace {

constexpr int longestName = 15;

std::optional<core::Chat> DisplayMessage(std::string_view entry)
{
    auto envelope = readEnvelope(entry);
    if (!envelope || !envelope->record)
        return std::nullopt;
    core::Chat &record = *envelope->record;
    // A row with a text is judged by its sender's name, and one without needs a sticker above 0.
    if (envelope->hasMassage ? record.displayName.size() > longestName : record.sticker <= 0)
        return std::nullopt;
    record.custommsg = record.love = false;
    return record;
}

} // namespace

std::optional<Envelope> readEnvelope(std::string_view text)
{
    const Json json = wire::parseLenient(text).value_or(nullptr);
    const Json &body = member(json, "chat");
    if (!body.is_object())
        return std::nullopt;

    Envelope envelope{.removechat = body.contains("removechat"),
                      .DeleteIdchat = wire::fromJson<std::optional<QString>>(member(body, "DeleteIdchat")),
                      .game = wire::fromJson<std::optional<GameLogic>>(member(body, "game"))};
    if (const Json &record = member(body, "chat"); record.is_object()) {
        envelope.record = wire::fromJson<core::Chat>(record);
        // The id stands beside the outer "chat", while the record is the "chat" nested inside it.
        envelope.record->id = wire::fromJson<QString>(member(json, "id"));
        envelope.hasMassage = !member(record, "massage").is_null();
        envelope.emoji = wire::fromJson<std::optional<int>>(member(body, "emoji"));
        envelope.block = body.contains("block");
    }
    return envelope;
}

int boardRowsOf(const QString &roomName)
{
    return wire::kindOfRoom(roomName.toStdString()) == wire::RoomKind::Private ? 100 : 60;
}

QList<core::Chat> readHistory(const Json &entries, int boardRows)
{
    const auto texts = wire::fromJson<std::vector<std::string>>(entries);
    QList<core::Chat> rows;
    // With 60 board rows and 100 entries this starts at 39 and reads 61. The casts to int let a
    // short history go below zero and be raised to 0. Unfit entries are not replaced by older
    // ones.
    for (int i = std::max(0, int(texts.size()) - boardRows - 1); i < int(texts.size()); ++i) {
        if (const auto row = DisplayMessage(texts[i]))
            rows << *row;
    }
    return rows;
}

} // namespace chat
