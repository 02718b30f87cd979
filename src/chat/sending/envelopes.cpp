/*
 * Builds the message texts by filling fixed templates, so spacing and quoting come from the
 * literals and only the inserted objects from toJsonText.
 */
#include "chat/sending/envelopes.h"

using platform::toJsonText;

namespace chat::envelopes {

QString text(const core::Chat &record, const QString &guid)
{
    // One arg call with both values replaces in a single pass; chained calls would also replace a
    // "%2" typed in the message.
    return QString(R"({"chat": {"chat": %1} , "id": "%2"})").arg(toJsonText(record), guid);
}

QString sticker(const core::Chat &record)
{
    return QString(R"({"chat": {"chat": %1}})").arg(toJsonText(record));
}

QString emoji(const core::Chat &record, int index)
{
    // The index goes out as a string: 5 gives "emoji": "5".
    return QString(R"({"chat": {"chat": %1,"emoji": "%2"}})").arg(toJsonText(record), QString::number(index));
}

QString kick(const core::Chat &record)
{
    return QString(R"({"chat": {"chat": %1,"block": "True"}})").arg(toJsonText(record));
}

QString removeRow(const QString &id)
{
    return QString(R"({"chat": {"DeleteIdchat": %1}})").arg(id);
}

QString clearRoom()
{
    return R"({"chat": {"removechat": True}})";
}

QString gameCard(const GameLogic &game)
{
    return QString(R"({"chat": {"game": %1}})").arg(toJsonText(game));
}

} // namespace chat::envelopes
