/*
 * Turns hub messages into JSON records and back, and writes and checks the handshake that comes
 * first in each direction. The record reader cuts received bytes at the separator and returns
 * records without it, the form that the decoder and the handshake checks take. A malformed message
 * gives an empty optional, a refused handshake an error text.
 */
#include "wire/hub/protocol.h"

#include "wire/record.h"

#include <utility>

namespace wire::hub {

namespace {

constexpr char separator = '\x1e';
constexpr char protocolName[] = "json";
constexpr int protocolVersion = 1;

std::string record(const Json &json)
{
    // The JSON writer escapes control characters inside strings, so the separator cannot turn up
    // within a record.
    return dump(json) + separator;
}

const char *valueKey(Type type)
{
    return type == Type::StreamItem ? "item" : "result";
}

bool isCall(Type type)
{
    return type == Type::Invocation || type == Type::StreamInvocation;
}

bool needsId(Type type)
{
    // Relies on the enumerators' order: StreamItem (2) to CancelInvocation (5) are the types tied
    // to an id.
    return type >= Type::StreamItem && type <= Type::CancelInvocation;
}

} // namespace

std::string encode(const Message &message)
{
    Json json{{"type", int(message.type)}};
    if (message.invocationId)
        json["invocationId"] = *message.invocationId;
    if (isCall(message.type)) {
        json["target"] = message.target;
        json["arguments"] = message.arguments;
    }
    if (!message.streamIds.empty())
        json["streamIds"] = message.streamIds;
    // A stream item is written even when its value is null; a completion without a result leaves
    // the key out.
    if (message.type == Type::StreamItem || !message.value.is_null())
        json[valueKey(message.type)] = message.value;
    if (message.error)
        json["error"] = *message.error;
    if (message.allowReconnect)
        json["allowReconnect"] = true;
    return record(json);
}

std::string encodeCall(std::string target, Json arguments)
{
    return encode({.type = Type::Invocation, .target = std::move(target), .arguments = std::move(arguments)});
}

std::optional<Message> decode(std::string_view record)
{
    // Text that does not parse becomes null, which has no type and is refused below.
    const Json json = parse(record).value_or(nullptr);
    if (!member(json, "type").is_number_integer())
        return std::nullopt;

    const auto type = Type(toInt(member(json, "type")));
    Message message{.type = type,
                    .invocationId = fromJson<std::optional<std::string>>(member(json, "invocationId")),
                    .target = toText(member(json, "target")),
                    .arguments = member(json, "arguments"),
                    .streamIds = fromJson<std::vector<std::string>>(member(json, "streamIds")),
                    .value = member(json, valueKey(type)),
                    .error = fromJson<std::optional<std::string>>(member(json, "error")),
                    .allowReconnect = toBool(member(json, "allowReconnect"))};
    if (isCall(type) && (message.target.empty() || !message.arguments.is_array()))
        return std::nullopt;
    if (needsId(type) && !message.invocationId)
        return std::nullopt;
    return message;
}

// The result refers into `arguments` or to a shared null, so it must not outlive `arguments`.
const Json &argument(const Json &arguments, std::size_t index)
{
    static const Json missing;
    return index < arguments.size() ? arguments[index] : missing;
}

std::string handshakeRequest()
{
    return record({{"protocol", protocolName}, {"version", protocolVersion}});
}

std::string errorOfHandshakeRequest(std::string_view record)
{
    const Json json = parse(record).value_or(nullptr);
    if (toText(member(json, "protocol")) != protocolName)
        return "Only the protocol 'json' is supported.";
    return toInt(member(json, "version")) == protocolVersion ? "" : "Only version 1 is supported.";
}

std::string handshakeResponse(const std::string &error)
{
    return record(error.empty() ? Json::object() : Json{{"error", error}});
}

std::string errorOfHandshakeResponse(std::string_view record)
{
    const auto json = parse(record);
    if (!json || !json->is_object() || json->contains("type"))
        return "The hub did not answer the handshake.";
    return toText(member(*json, "error"));
}

std::optional<std::vector<std::string>> RecordReader::feed(std::string_view bytes)
{
    std::vector<std::string> records;
    for (;;) {
        const std::size_t end = bytes.find(separator);
        // Without a separator `end` is npos and all that is left is kept: "ab", 0x1E, "c" gives
        // the record "ab" and holds "c" for the next call.
        m_unfinished += bytes.substr(0, end);
        // Checked before a record is handed out, so whole and partial records obey the same limit.
        // The long text stays, so later calls fail too.
        if (m_unfinished.size() > m_maxRecordSize)
            return std::nullopt;
        if (end == bytes.npos)
            return records;
        records.push_back(std::exchange(m_unfinished, {}));
        bytes.remove_prefix(end + 1);
    }
}

} // namespace wire::hub
