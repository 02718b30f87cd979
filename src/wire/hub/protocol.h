#pragma once

#include "wire/json.h"

#include <vector>

/// The SignalR hub protocol in its JSON form: records of JSON, each ended by the character 0x1E.
namespace wire::hub {

enum class Type { Invocation = 1, StreamItem, Completion, StreamInvocation, CancelInvocation, Ping, Close };

struct Message {
    Type type = Type::Ping;
    /// Absent from a call that wants no reply. In a stream's items and its completion, the stream's id.
    std::optional<std::string> invocationId;
    std::string target;
    Json arguments = Json::array();
    std::vector<std::string> streamIds;
    Json value; ///< A stream's item or a call's result; null for a call without one.
    std::optional<std::string> error;
    bool allowReconnect = false;
};

/// One record, with its separator.
std::string encode(const Message &message);
std::string encodeCall(std::string target, Json arguments);

/// Nothing for a malformed record. A type that is not listed above is passed on, to be ignored.
std::optional<Message> decode(std::string_view record);

/// Null when there are too few.
const Json &argument(const Json &arguments, std::size_t index);

// The first record in each direction. An error is empty when all is well.
std::string handshakeRequest();
std::string errorOfHandshakeRequest(std::string_view record);
std::string handshakeResponse(const std::string &error);
std::string errorOfHandshakeResponse(std::string_view record);

/// Cuts what a transport delivers, in pieces of any size, into records.
class RecordReader
{
public:
    explicit RecordReader(std::size_t maxRecordSize) : m_maxRecordSize(maxRecordSize) {}

    /// The records that these bytes complete. Nothing when one is too long.
    std::optional<std::vector<std::string>> feed(std::string_view bytes);

private:
    std::size_t m_maxRecordSize;
    std::string m_unfinished;
};

// The transports' names in a negotiation.
inline constexpr char webSockets[] = "WebSockets";
inline constexpr char longPolling[] = "LongPolling";

// Where our three hubs are. The last is followed at once by the player's id.
inline constexpr char chatPath[] = "PublicChatHub/12";
inline constexpr char notificationPath[] = "Notif/14";
inline constexpr char matchmakingPath[] = "MatchMaking/13";

} // namespace wire::hub
