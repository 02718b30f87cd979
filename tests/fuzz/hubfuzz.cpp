/*
 * Feeds a byte stream to the hub's RecordReader in pieces and compares the outcome with a plain
 * split of the whole stream. The first input byte seeds the cutting and the rest is the stream.
 * Records that come through are then decoded, encoded and decoded again, so framing is settled
 * before message content is looked at.
 */
#include "fuzz/fuzztarget.h"
#include "wire/hub/protocol.h"

namespace fuzz {

namespace {

constexpr char separator = '\x1e';
constexpr std::size_t maxRecordSize = 300;

/// Transports cut a stream anywhere; the first byte picks where.
std::vector<std::string_view> chunksOf(std::string_view stream, unsigned seed)
{
    std::vector<std::string_view> chunks;
    while (!stream.empty()) {
        seed = seed * 1103515245 + 12345;
        // The low bits of such a generator repeat quickly, so the higher ones are used. About one
        // cut in eight takes all that is left; the others take 1 to 23 bytes, never 0, so the loop
        // ends.
        const std::size_t size = (seed >> 16) % 8 == 0 ? stream.size() : 1 + (seed >> 16) % 23;
        chunks.push_back(stream.substr(0, size));
        // substr shortens an oversized count by itself, but remove_prefix past the end is
        // undefined.
        stream.remove_prefix(std::min(size, stream.size()));
    }
    return chunks;
}

/// What any reader must make of the stream, however it arrives.
struct Expected {
    std::vector<std::string> records;
    bool tooLong = false;
};

Expected expectedOf(std::string_view stream)
{
    Expected expected;
    for (std::size_t end; (end = stream.find(separator)) != stream.npos; stream.remove_prefix(end + 1)) {
        // A record of exactly 300 bytes passes and one of 301 is refused, with the records before
        // it kept.
        if (end > maxRecordSize)
            return {expected.records, true};
        expected.records.emplace_back(stream.substr(0, end));
    }
    // An unfinished tail is no record, but it is already refused once it outgrows the limit.
    expected.tooLong = stream.size() > maxRecordSize;
    return expected;
}

void checkMessage(std::string_view record)
{
    // Both handshake readers get records of any kind; their answers are dropped, as only a crash
    // or an exception matters.
    wire::hub::errorOfHandshakeRequest(record);
    wire::hub::errorOfHandshakeResponse(record);

    const auto message = wire::hub::decode(record);
    if (!message)
        return;
    if (message->type == wire::hub::Type::Invocation || message->type == wire::hub::Type::StreamInvocation) {
        // Reads up to four arguments whatever the message holds, so indexes past its end are tried
        // too.
        for (std::size_t index = 0; index < 4; ++index)
            wire::toText(wire::hub::argument(message->arguments, index));
    }

    // What we send of a message must read back as the same message.
    const std::string encoded = wire::hub::encode(*message);
    expect(encoded.ends_with(separator) && encoded.find(separator) == encoded.size() - 1,
           "an encoded message is one record");
    const auto again = wire::hub::decode(std::string_view(encoded).substr(0, encoded.size() - 1));
    expect(again.has_value(), "an encoded message decodes");
    // Encodings are compared, not the input, which may spell the same message differently.
    expect(wire::hub::encode(*again) == encoded, "a message survives a round trip");
}

void hubRecords(std::string_view input)
{
    if (input.empty())
        return;
    const unsigned seed = static_cast<unsigned char>(input[0]);
    const std::string_view stream = input.substr(1);
    const Expected expected = expectedOf(stream);

    wire::hub::RecordReader reader(maxRecordSize);
    std::vector<std::string> records;
    bool tooLong = false;
    for (const std::string_view chunk : chunksOf(stream, seed)) {
        const auto completed = reader.feed(chunk);
        if (!completed) {
            tooLong = true;
            break;
        }
        records.insert(records.end(), completed->begin(), completed->end());
    }

    expect(tooLong == expected.tooLong, "a record is refused exactly when it is too long");
    // A refused chunk hands over nothing, not even records completed earlier in it, so the reader
    // may have fewer than expected but never others.
    expect(tooLong ? records.size() <= expected.records.size() : records == expected.records,
           "the records do not depend on how the stream was cut");
    for (std::size_t i = 0; i < records.size(); ++i)
        expect(records[i] == expected.records[i], "the records do not depend on how the stream was cut");
    for (const std::string &record : records)
        checkMessage(record);
}

} // namespace

VELQORA_FUZZ_TARGET("hub", hubRecords)

} // namespace fuzz
