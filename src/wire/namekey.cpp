#include "wire/namekey.h"

#include <algorithm>
#include <array>
#include <optional>

namespace wire {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

/// Format characters, variation selectors and the grapheme joiner: nothing that draws.
constexpr Range invisible[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180B, 0x180F},   {0x200B, 0x200F},
    {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

constexpr Range spaces[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

/// The zero of each run of ten decimal digits.
constexpr char32_t zeros[] = {
    0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,  0x0C66,
    0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,
    0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,
    0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0,
    0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950,
    0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2,
    0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0,
};

constexpr char32_t persianKeheh = 0x06A9;
constexpr char32_t persianYeh = 0x06CC;

/// A letter's contextual forms, one after another, and the letter whose forms they are.
struct Forms {
    char32_t first;
    int count;
    char32_t letter;
};

constexpr Forms presentationForms[] = {
    // The Persian letters of the first block.
    {0xFB56, 4, 0x067E},
    {0xFB7A, 4, 0x0686},
    {0xFB8A, 2, 0x0698},
    {0xFB8E, 4, persianKeheh},
    {0xFB92, 4, 0x06AF},
    {0xFBA4, 2, 0x06C0},
    {0xFBE8, 2, persianYeh},
    {0xFBFC, 4, persianYeh},
    // The second block, whole.
    {0xFE70, 2, 0x064B},
    {0xFE72, 1, 0x064C},
    {0xFE74, 1, 0x064D},
    {0xFE76, 2, 0x064E},
    {0xFE78, 2, 0x064F},
    {0xFE7A, 2, 0x0650},
    {0xFE7C, 2, 0x0651},
    {0xFE7E, 2, 0x0652},
    {0xFE80, 1, 0x0621},
    {0xFE81, 2, 0x0622},
    {0xFE83, 2, 0x0623},
    {0xFE85, 2, 0x0624},
    {0xFE87, 2, 0x0625},
    {0xFE89, 4, 0x0626},
    {0xFE8D, 2, 0x0627},
    {0xFE8F, 4, 0x0628},
    {0xFE93, 2, 0x0629},
    {0xFE95, 4, 0x062A},
    {0xFE99, 4, 0x062B},
    {0xFE9D, 4, 0x062C},
    {0xFEA1, 4, 0x062D},
    {0xFEA5, 4, 0x062E},
    {0xFEA9, 2, 0x062F},
    {0xFEAB, 2, 0x0630},
    {0xFEAD, 2, 0x0631},
    {0xFEAF, 2, 0x0632},
    {0xFEB1, 4, 0x0633},
    {0xFEB5, 4, 0x0634},
    {0xFEB9, 4, 0x0635},
    {0xFEBD, 4, 0x0636},
    {0xFEC1, 4, 0x0637},
    {0xFEC5, 4, 0x0638},
    {0xFEC9, 4, 0x0639},
    {0xFECD, 4, 0x063A},
    {0xFED1, 4, 0x0641},
    {0xFED5, 4, 0x0642},
    {0xFED9, 4, persianKeheh},
    {0xFEDD, 4, 0x0644},
    {0xFEE1, 4, 0x0645},
    {0xFEE5, 4, 0x0646},
    {0xFEE9, 4, 0x0647},
    {0xFEED, 2, 0x0648},
    {0xFEEF, 2, persianYeh},
    {0xFEF1, 4, persianYeh},
};

/// Lam with an alef, one glyph for two letters.
constexpr Forms lamAlef[] = {
    {0xFEF5, 2, 0x0622}, {0xFEF7, 2, 0x0623}, {0xFEF9, 2, 0x0625}, {0xFEFB, 2, 0x0627}};

/// A letter that holds a mark, and the letter and mark that draw the same. Names compare in the latter form.
struct Marked {
    char32_t letter;
    char32_t base;
    char32_t mark;
};

constexpr char32_t madda = 0x0653;
constexpr char32_t hamzaAbove = 0x0654;
constexpr char32_t hamzaBelow = 0x0655;

constexpr Marked markedLetters[] = {
    {0x0622, 0x0627, madda},      {0x0623, 0x0627, hamzaAbove},     {0x0624, 0x0648, hamzaAbove},
    {0x0625, 0x0627, hamzaBelow}, {0x0626, persianYeh, hamzaAbove}, {0x06C0, 0x0647, hamzaAbove},
    {0x06C2, 0x06C1, hamzaAbove}, {0x06D3, 0x06D2, hamzaAbove},
};

bool within(char32_t c, const auto &ranges)
{
    return std::ranges::any_of(ranges,
                               [c](const Range &range) { return c >= range.first && c <= range.last; });
}

const Forms *formsOf(char32_t c, const auto &table)
{
    const auto found = std::ranges::find_if(
        table, [c](const Forms &forms) { return c >= forms.first && c < forms.first + forms.count; });
    return found == std::end(table) ? nullptr : &*found;
}

char32_t asPersian(char32_t c)
{
    switch (c) {
    case 0x0643: // Arabic kaf
        return persianKeheh;
    case 0x064A: // Arabic yeh
    case 0x0649: // alef maksura
        return persianYeh;
    case 0x06D5: // ae, drawn as heh
        return 0x0647;
    }
    const Forms *forms = formsOf(c, presentationForms);
    return forms ? forms->letter : c;
}

char32_t asAsciiDigit(char32_t c)
{
    for (const char32_t zero : zeros) {
        if (c >= zero && c < zero + 10)
            return U'0' + (c - zero);
    }
    return c;
}

/// Simple case folding for the scripts whose letters have case and that a name is likely to hold.
char32_t folded(char32_t c)
{
    const auto pairs = [c](char32_t first, char32_t last, bool upperIsEven) {
        return c >= first && c <= last && (c % 2 == 0) == upperIsEven;
    };
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB) ||
        (c >= 0x410 && c <= 0x42F) || (c >= 0xFF21 && c <= 0xFF3A))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0x531 && c <= 0x556)
        return c + 0x30;
    if (pairs(0x100, 0x12F, true) || pairs(0x132, 0x137, true) || pairs(0x139, 0x148, false) ||
        pairs(0x14A, 0x177, true) || pairs(0x179, 0x17E, false) || pairs(0x3D8, 0x3EF, true) ||
        pairs(0x460, 0x481, true) || pairs(0x48A, 0x4BF, true) || pairs(0x4D0, 0x52F, true) ||
        pairs(0x1E00, 0x1E95, true) || pairs(0x1EA0, 0x1EFF, true))
        return c + 1;
    switch (c) {
    case 0x178:
        return 0xFF;
    case 0x386:
        return 0x3AC;
    case 0x388:
    case 0x389:
    case 0x38A:
        return c + 0x25;
    case 0x38C:
        return 0x3CC;
    case 0x38E:
    case 0x38F:
        return c + 0x3F;
    case 0x3C2: // final sigma
        return 0x3C3;
    }
    return c;
}

/// The code point that starts at `at`, and its length; nothing when the bytes there are not UTF-8.
std::optional<std::pair<char32_t, std::size_t>> decode(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return std::pair{char32_t(lead), std::size_t(1)};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size())
        return std::nullopt;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return std::pair{c, length};
}

void append(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
        return;
    }
    const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    constexpr unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    text += char(leads[length] | (c >> (6 * (length - 1))));
    for (int i = length - 2; i >= 0; --i)
        text += char(0x80 | ((c >> (6 * i)) & 0x3F));
}

/// Appends a letter of the key, a letter that holds a mark as the letter and the mark.
void appendLetter(std::string &key, char32_t c)
{
    const auto marked = std::ranges::find(markedLetters, c, &Marked::letter);
    if (marked == std::end(markedLetters))
        return append(key, c);
    append(key, marked->base);
    append(key, marked->mark);
}

} // namespace

std::string nameKey(std::string_view name)
{
    std::string key;
    bool spaceDue = false;
    for (std::size_t at = 0; at < name.size();) {
        const auto decoded = decode(name, at);
        if (!decoded) {
            key += name[at++];
            continue;
        }
        const auto [c, length] = *decoded;
        at += length;
        if (within(c, invisible))
            continue;
        if (within(c, spaces)) {
            spaceDue = !key.empty();
            continue;
        }
        if (spaceDue)
            key += ' ';
        spaceDue = false;
        if (const Forms *ligature = formsOf(c, lamAlef)) {
            append(key, 0x0644);
            appendLetter(key, ligature->letter);
            continue;
        }
        appendLetter(key, folded(asAsciiDigit(asPersian(c))));
    }
    return key;
}

} // namespace wire
