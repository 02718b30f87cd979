/*
 * Text helpers that go by byte values and ignore the locale. trimmed and split return views into
 * the caller's text, which must outlive them.
 */
#include "wire/text.h"

#include <algorithm>
#include <charconv>

namespace wire {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string asciiLower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, so "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<int> parseInt(std::string_view text)
{
    text = trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not belong to the number, so the end check
    // refuses "12x". A number too large for int sets the error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::size_t characterCount(std::string_view text)
{
    // Bytes of the form 10xxxxxx continue a character, so only first bytes are counted.
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace wire
