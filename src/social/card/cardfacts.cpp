/*
 * Turns a player's stored public data into the texts of the card, and a supporter tier into the
 * caption of its badge. Blank fields become placeholders, the date and the place are joined from
 * their parts, and the finished texts go through the chat filter last.
 */
#include "social/card/cardfacts.h"

#include "core/text/fa.h"
#include "platform/content.h"

using core::Fa::toLogical;

namespace social {

namespace {

constexpr char notGiven[] = "---";

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QString shown(const QString &stored)
{
    return isBlank(stored) ? notGiven : toLogical(stored);
}

/// The year ends up on the left either way: digits and slashes run left to right, a month's name does not.
QString birthDate(const core::PublicProfileData &data)
{
    // The number itself is dropped and the success flag kept: 1375, 7 and 21 give 1375/7/21, while
    // a month written as a word gives 21/word/1375.
    bool monthIsNumber = false;
    data.Age_Month.toInt(&monthIsNumber);
    return monthIsNumber ? data.Age_Year + '/' + data.Age_Month + '/' + data.Age_Day
                         : data.Age_Day + '/' + toLogical(data.Age_Month) + '/' + data.Age_Year;
}

} // namespace

CardFacts factsOf(const core::PublicProfileData &data, const core::ChatFilter &filter)
{
    CardFacts facts{.age = isBlank(data.Age_Year) ? notGiven : birthDate(data),
                    .gender = shown(data.Gender),
                    .city = isBlank(data.Province) ? notGiven
                                                   : toLogical(data.Province) + '/' + toLogical(data.City),
                    .job = shown(data.Job),
                    .education = shown(data.Education),
                    .relationship = shown(data.Relationship),
                    .info = isBlank(data.Info) ? "درباره من ..." : data.Info};
    // A text added to CardFacts has to be listed here too, or it would reach the card unmasked.
    for (QString *text : {&facts.age, &facts.gender, &facts.city, &facts.job, &facts.education,
                          &facts.relationship, &facts.info})
        *text = filter.Mask(*text);
    return facts;
}

QString badgeCaption(int supporterTier)
{
    // The tier is the index, so the order is fixed: 0 has no badge, 1 is silver, 2 gold and 3
    // diamond.
    static constexpr const char *captions[] = {"", "نشان نقره ای", "نشان طلایی", "نشان الماس"};
    return platform::entryAt(captions, supporterTier);
}

} // namespace social
