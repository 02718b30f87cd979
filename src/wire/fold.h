#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wire {

/// Where in a text a unit of its fold comes from: the code units [begin, end) of one character.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// When case is folded. A capital's skeleton is not always its small letter's (a capital I draws as l, a
/// capital nu as N), so names that only differ in case are one only where case is folded first.
enum class Case { AfterSkeleton, FoldedFirst };

/// The form in which two texts that draw alike are one, as names are compared and the word filter reads:
/// compatibility forms as their letters; Persian letters as they are read (persianLetter); tatweel, format
/// characters and the marks over letters dropped, but hamza and madda, which make letters of their own;
/// every decimal digit as ASCII; characters that draw nothing as a space; and then the confusable skeleton
/// and case folding, taken in turn until neither changes the text. Where the skeleton writes two letters
/// that Persian tells apart alike, those letters stay as they are.
///
/// Each character is folded by itself, so `origins`, when given, receives for each unit of the result the
/// span of the character in `text` that it comes from.
std::u16string fold(std::u16string_view text, std::vector<Span> *origins = nullptr,
                    Case order = Case::AfterSkeleton);

/// The version of the Unicode data that the fold takes from ICU, such as "72.1/15.0". A fold kept from
/// another version may differ from what the fold gives now.
std::string foldVersion();

} // namespace wire
