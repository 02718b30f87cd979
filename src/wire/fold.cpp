#include "wire/fold.h"

#include "wire/persian.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace wire {

namespace {

constexpr UChar32 madda = 0x0653;
constexpr UChar32 hamzaBelow = 0x0655;

/// The letters that Persian tells apart.
constexpr std::u16string_view persianAlphabet = u"ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";

/// The skeleton of a capital can be another capital that case folding then changes, and so on; a few rounds
/// settle every character that ICU knows.
constexpr int mostRounds = 8;

void check(UErrorCode error)
{
    if (U_FAILURE(error))
        throw std::runtime_error(std::string("Text cannot be folded: ") + u_errorName(error));
}

/// What draws as wide as a space and shows nothing: white space, controls, the braille blank and the fillers
/// of Hangul, which case folding would drop as if they took no room.
bool drawsBlank(UChar32 c)
{
    return u_isUWhiteSpace(c) || u_charType(c) == U_CONTROL_CHAR || c == 0x2800 || c == 0x115F ||
           c == 0x1160 || c == 0x3164 || c == 0xFFA0;
}

/// Hamza and madda over a letter make another letter; other marks only tell how a letter is said, or are
/// too small to tell two texts apart by.
bool isDroppedMark(UChar32 c)
{
    return u_charType(c) == U_NON_SPACING_MARK && !(c >= madda && c <= hamzaBelow);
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

struct Normalizers {
    const icu::Normalizer2 *compatible;
    const icu::Normalizer2 *caseFolding;
    const icu::Normalizer2 *decomposing;
};

const Normalizers &normalizers()
{
    static const Normalizers instances = [] {
        UErrorCode error = U_ZERO_ERROR;
        const Normalizers found{icu::Normalizer2::getNFKDInstance(error),
                                icu::Normalizer2::getNFKCCasefoldInstance(error),
                                icu::Normalizer2::getNFDInstance(error)};
        check(error);
        return found;
    }();
    return instances;
}

icu::UnicodeString normalized(const icu::Normalizer2 &normalizer, const icu::UnicodeString &text)
{
    UErrorCode error = U_ZERO_ERROR;
    icu::UnicodeString result = normalizer.normalize(text, error);
    check(error);
    return result;
}

icu::UnicodeString skeletonOf(const icu::UnicodeString &text)
{
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode error = U_ZERO_ERROR;
        USpoofChecker *opened = uspoof_open(&error);
        check(error);
        return std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>(opened, uspoof_close);
    }();
    UErrorCode error = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(checker.get(), 0, text, skeleton, &error);
    check(error);
    return skeleton;
}

/// The Persian letters whose skeleton another Persian letter shares, such as peh and theh, which the
/// skeleton writes alike. They keep their own form.
const icu::UnicodeString &keptLetters()
{
    static const icu::UnicodeString kept = [] {
        std::map<icu::UnicodeString, icu::UnicodeString> bySkeleton;
        for (const char16_t letter : persianAlphabet)
            bySkeleton[skeletonOf(icu::UnicodeString(letter))].append(letter);
        icu::UnicodeString sharing;
        for (const auto &[skeleton, letters] : bySkeleton) {
            if (letters.length() > 1)
                sharing.append(letters);
        }
        return sharing;
    }();
    return kept;
}

icu::UnicodeString skeletonKeepingPersian(const icu::UnicodeString &text)
{
    icu::UnicodeString result;
    forEachCodePoint(text, [&](UChar32 c) {
        result.append(keptLetters().indexOf(c) >= 0 ? icu::UnicodeString(c)
                                                    : skeletonOf(icu::UnicodeString(c)));
    });
    return result;
}

/// One character's fold, decomposed.
icu::UnicodeString foldOf(UChar32 c, Case order)
{
    if (drawsBlank(c))
        return icu::UnicodeString(UChar32(' '));
    icu::UnicodeString letters;
    forEachCodePoint(normalized(*normalizers().compatible, icu::UnicodeString(c)), [&](UChar32 part) {
        if (isDroppedMark(part) || u_charType(part) == U_FORMAT_CHAR)
            return;
        if (u_charType(part) == U_DECIMAL_DIGIT_NUMBER)
            part = U'0' + u_charDigitValue(part);
        if (const std::optional<char32_t> letter = persianLetter(char32_t(part)))
            letters.append(UChar32(*letter));
    });
    // Usually the skeleton is taken before case folding, or a capital that draws as a Latin one would be
    // folded to a small letter that does not.
    if (order == Case::FoldedFirst)
        letters = normalized(*normalizers().decomposing, normalized(*normalizers().caseFolding, letters));
    for (int round = 0; round < mostRounds; ++round) {
        icu::UnicodeString next =
            normalized(*normalizers().decomposing,
                       normalized(*normalizers().caseFolding, skeletonKeepingPersian(letters)));
        if (next == letters)
            break;
        letters = std::move(next);
    }
    return letters;
}

/// Folds are kept for each thread, since the game and a server in the same process fold at once.
const std::u32string &cachedFoldOf(UChar32 c, Case order)
{
    thread_local std::unordered_map<UChar32, std::u32string> folds[2];
    std::unordered_map<UChar32, std::u32string> &cache = folds[order == Case::FoldedFirst];
    const auto found = cache.find(c);
    if (found != cache.end())
        return found->second;
    std::u32string fold;
    forEachCodePoint(foldOf(c, order), [&](UChar32 part) { fold += char32_t(part); });
    return cache.emplace(c, std::move(fold)).first->second;
}

struct Unit {
    char32_t c;
    Span origin;
};

/// Marks that came from neighbouring characters, in the canonical order, so that the whole is decomposed.
void orderMarks(std::vector<Unit> &units)
{
    for (auto mark = units.begin(); mark != units.end();) {
        const auto isMark = [](const Unit &unit) { return u_getCombiningClass(UChar32(unit.c)) != 0; };
        mark = std::find_if(mark, units.end(), isMark);
        const auto end = std::find_if_not(mark, units.end(), isMark);
        std::stable_sort(mark, end, [](const Unit &a, const Unit &b) {
            return u_getCombiningClass(UChar32(a.c)) < u_getCombiningClass(UChar32(b.c));
        });
        mark = end;
    }
}

} // namespace

std::u16string fold(std::u16string_view text, std::vector<Span> *origins, Case order)
{
    std::vector<Unit> units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t begin = at;
        UChar32 c;
        U16_NEXT(text.data(), at, text.size(), c);
        for (const char32_t part : cachedFoldOf(c, order))
            units.push_back({part, {begin, at}});
    }
    orderMarks(units);

    std::u16string result;
    result.reserve(units.size());
    if (origins) {
        origins->clear();
        origins->reserve(units.size());
    }
    for (const Unit &unit : units) {
        const std::size_t before = result.size();
        if (unit.c > 0xFFFF) {
            result += char16_t(U16_LEAD(unit.c));
            result += char16_t(U16_TRAIL(unit.c));
        } else {
            result += char16_t(unit.c);
        }
        if (origins)
            origins->insert(origins->end(), result.size() - before, unit.origin);
    }
    return result;
}

std::string foldVersion()
{
    UVersionInfo icu;
    UVersionInfo unicode;
    u_getVersion(icu);
    u_getUnicodeVersion(unicode);
    char icuText[U_MAX_VERSION_STRING_LENGTH];
    char unicodeText[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(icu, icuText);
    u_versionToString(unicode, unicodeText);
    return std::string(icuText) + "/" + unicodeText;
}

} // namespace wire
