#include "wire/fold.h"
#include "wire/namekey.h"

#include <gmock/gmock.h>

#include <sstream>
#include <vector>

namespace wire {

TEST(NameKey, KeepsApartTheLettersThatPersianTellsApart)
{
    // Each word is a letter, with the spellings that the game reads as it on purpose after a bar.
    std::istringstream alphabet("ا ب پ ت ث ج چ ح خ د ذ ر ز ژ س ش ص ض ط ظ ع غ ف ق ک|ك گ ل م ن و ه|ە|ہ|ھ ی|ي|ى "
                                "ئ ؤ أ إ آ|\u0627\u0653 ۀ");
    std::vector<std::vector<std::string>> letters;
    for (std::string word; alphabet >> word;) {
        std::istringstream spellings(word);
        std::vector<std::string> &letter = letters.emplace_back();
        for (std::string spelling; std::getline(spellings, spelling, '|');)
            letter.push_back(spelling);
    }
    ASSERT_EQ(letters.size(), 38u);
    // Within a word, as names are written, and by either key.
    for (const auto keyOf : {nameKey, caselessNameKey}) {
        const auto key = [&](const std::string &letter) { return keyOf("ب" + letter + "ر"); };
        for (std::size_t i = 0; i < letters.size(); ++i) {
            for (const std::string &spelling : letters[i])
                EXPECT_EQ(key(spelling), key(letters[i][0])) << spelling;
            for (std::size_t j = i + 1; j < letters.size(); ++j)
                EXPECT_NE(key(letters[i][0]), key(letters[j][0])) << letters[i][0] << " " << letters[j][0];
        }
    }
}

TEST(Fold, TellsWhereEachUnitCameFrom)
{
    // A letter outside the basic plane, a presentation form, a dropped mark, and a letter that becomes two.
    const std::u16string text = u"\U0001d41f\ufed7e\u0301m";
    std::vector<Span> origins;
    EXPECT_EQ(fold(text, &origins), u"fقern");
    const std::vector<std::pair<std::size_t, std::size_t>> expected{{0, 2}, {2, 3}, {3, 4}, {5, 6}, {5, 6}};
    ASSERT_EQ(origins.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(origins[i].begin, expected[i].first) << i;
        EXPECT_EQ(origins[i].end, expected[i].second) << i;
    }
}

} // namespace wire
