/*
 * Turns names into comparison keys by folding them and then collapsing their spaces; the two keys
 * differ only in when case is folded. The visibility test reads the same fold, so it judges what
 * folding leaves and not the raw name.
 */
#include "wire/namekey.h"

#include "wire/fold.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace wire {

namespace {

std::u16string foldedName(std::string_view name, Case order = Case::AfterSkeleton)
{
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), int32_t(name.size())));
    return fold(std::u16string_view(text.getBuffer(), std::size_t(text.length())), nullptr, order);
}

std::string keyOf(std::string_view name, Case order)
{
    icu::UnicodeString key;
    // A space is only remembered here, and written once another unit follows, so spaces at either
    // end vanish: "  a  b " gives "a b".
    bool spaceDue = false;
    for (const char16_t unit : foldedName(name, order)) {
        if (unit == u' ') {
            spaceDue = !key.isEmpty();
            continue;
        }
        if (spaceDue)
            key.append(char16_t(u' '));
        spaceDue = false;
        key.append(unit);
    }
    std::string text;
    return key.toUTF8String(text);
}

} // namespace

std::string nameKey(std::string_view name)
{
    return keyOf(name, Case::AfterSkeleton);
}

std::string caselessNameKey(std::string_view name)
{
    return keyOf(name, Case::FoldedFirst);
}

bool holdsVisibleLetter(std::string_view name)
{
    const std::u16string folded = foldedName(name);
    for (std::size_t at = 0; at < folded.size();) {
        UChar32 c;
        // Reads a whole code point and moves `at` past it, so that a letter stored as a surrogate
        // pair is classified as one.
        U16_NEXT(folded.data(), at, folded.size(), c);
        if (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK))
            return true;
    }
    return false;
}

} // namespace wire
