#include "wire/namekey.h"

#include "wire/persian.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace wire {

namespace {

constexpr char32_t madda = 0x0653;
constexpr char32_t hamzaBelow = 0x0655;

void check(UErrorCode error)
{
    if (U_FAILURE(error))
        throw std::runtime_error(std::string("Names cannot be compared: ") + u_errorName(error));
}

/// What draws as wide as a space and shows nothing: white space, controls, the braille blank and the fillers
/// of Hangul, which case folding would drop as if they took no room.
bool drawsBlank(UChar32 c)
{
    return u_isUWhiteSpace(c) || u_charType(c) == U_CONTROL_CHAR || c == 0x2800 || c == 0x115F ||
           c == 0x1160 || c == 0x3164 || c == 0xFFA0;
}

/// Hamza and madda over a letter make another letter, which the skeleton keeps apart; other marks only
/// tell how a letter is said, or are too small to tell two names apart by.
bool isDroppedMark(UChar32 c)
{
    return u_charType(c) == U_NON_SPACING_MARK && !(c >= UChar32(madda) && c <= UChar32(hamzaBelow));
}

template <typename Visit>
void forEachCodePoint(const icu::UnicodeString &text, Visit visit)
{
    for (int32_t at = 0; at < text.length();) {
        const UChar32 c = text.char32At(at);
        at += U16_LENGTH(c);
        visit(c);
    }
}

/// The name, folded and decomposed, with the rules that the skeleton does not make for Persian. Its spaces
/// are not yet collapsed.
icu::UnicodeString folded(std::string_view name)
{
    icu::UnicodeString spaced;
    forEachCodePoint(icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), int32_t(name.size()))),
                     [&](UChar32 c) { spaced.append(drawsBlank(c) ? UChar32(' ') : c); });

    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2 *caseFolding = icu::Normalizer2::getNFKCCasefoldInstance(error);
    const icu::Normalizer2 *decomposing = icu::Normalizer2::getNFDInstance(error);
    check(error);
    const icu::UnicodeString decomposed =
        decomposing->normalize(caseFolding->normalize(spaced, error), error);
    check(error);

    icu::UnicodeString result;
    forEachCodePoint(decomposed, [&](UChar32 c) {
        // Case folding has dropped what is ignorable; a format character that is left takes no room either.
        if (isDroppedMark(c) || u_charType(c) == U_FORMAT_CHAR)
            return;
        if (u_charType(c) == U_DECIMAL_DIGIT_NUMBER)
            c = U'0' + u_charDigitValue(c);
        if (const std::optional<char32_t> letter = persianLetter(char32_t(c)))
            result.append(UChar32(*letter));
    });
    return result;
}

const USpoofChecker &spoofChecker()
{
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode error = U_ZERO_ERROR;
        USpoofChecker *opened = uspoof_open(&error);
        check(error);
        return std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>(opened, uspoof_close);
    }();
    return *checker;
}

} // namespace

std::string nameKey(std::string_view name)
{
    UErrorCode error = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, folded(name), skeleton, &error);
    check(error);

    icu::UnicodeString key;
    bool spaceDue = false;
    forEachCodePoint(skeleton, [&](UChar32 c) {
        if (c == U' ') {
            spaceDue = !key.isEmpty();
            return;
        }
        if (spaceDue)
            key.append(UChar32(' '));
        spaceDue = false;
        key.append(c);
    });
    std::string text;
    return key.toUTF8String(text);
}

bool holdsVisibleLetter(std::string_view name)
{
    const icu::UnicodeString text = folded(name);
    for (int32_t at = 0; at < text.length();) {
        const UChar32 c = text.char32At(at);
        at += U16_LENGTH(c);
        if (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK))
            return true;
    }
    return false;
}

} // namespace wire
