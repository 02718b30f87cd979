/*
 * Turns a chat record into display values: filtered texts, pictures, colours and a font size. The
 * record supplies the content, while the viewer's profile supplies the palette, text colour and
 * size, so one record can look different to two players. Sticker and badge numbers count from one,
 * and zero means none.
 */
#include "chat/board/messagelook.h"

#include "chat/board/peertext.h"
#include "core/state/profile.h"
#include "platform/content.h"
#include "ui/pictures/sprites.h"

namespace chat {

namespace {

constexpr char ink[] = "#24125c";
// Applied before rounding: a chosen size of 20, if within the limits, gives 12, and 21 gives 12.6,
// which rounds to 13.
constexpr double designUnitsPerFontSize = 0.6;

QString stickerPicture(int number)
{
    // Number 3 reads entry 2 of the list.
    return number > 0 ? catalogue().StickerList.value(number - 1).image : QString();
}

} // namespace

FrameEffect MessageLook::effect() const
{
    return platform::entryAt(catalogue().effects, matVip);
}

MessageLook lookOf(const core::Chat &record, const QString &photo, const core::Profile &viewer,
                   const core::ChatFilter &filter)
{
    const Background &colors = platform::entryAt(catalogue().backgrounds, viewer.ChatBackground);
    const QColor textColor = chosenTextColor(viewer);
    const bool own = record.profileId == viewer.profileId;
    // Framing wins over ownership in the choice of bubble colour, so the viewer's own message gets
    // colorvip if its record has a tier or VIP.
    const bool framed = record.hami > 0 || record.vip > 0;
    const bool quotes = !record.UserReply.isEmpty();
    // A sticker suppresses the text even if the record carries both. Designated initializers must
    // keep the order in which MessageLook declares its members.
    return {.own = own,
            .name = shownName(filter, record.displayName),
            .text = record.sticker > 0 ? QString() : shownText(filter, record.massage),
            .time = shownTime(record.massageTime),
            .sticker = stickerPicture(record.sticker),
            .quotedName = quotes ? shownName(filter, record.UserReply) : QString(),
            .quotedText = quotes ? shownQuote(filter, record.MassageReply) : QString(),
            .avatar = record.imageUrl,
            .photo = photo,
            .badge = supporterBadge(record.hami),
            .vip = record.vip > 0,
            .framed = framed,
            .matVip = record.matVip,
            .bubbleColor = framed ? colors.colorvip
                           : own  ? colors.colorown
                                  : colors.colornormal,
            .textColor = textColor.isValid() ? textColor : QColor(ink),
            .fontSize = qRound(chosenSizefont(viewer) * designUnitsPerFontSize)};
}

QString supporterBadge(int tier)
{
    return tier > 0 ? ui::Hami_sprite().value(tier - 1) : QString();
}

QColor chosenTextColor(const core::Profile &viewer)
{
    const QString hex = viewer.ChatColorText.trimmed();
    // Accepts the colour with or without the #. Blank or malformed text gives an invalid colour,
    // which lookOf replaces with its ink.
    return QColor::fromString(hex.startsWith('#') ? hex : '#' + hex);
}

int chosenSizefont(const core::Profile &viewer)
{
    // Zero or less counts as unset and gives the default, not the minimum.
    return viewer.ChatSizefont > 0 ? std::clamp(viewer.ChatSizefont, minSizefont, maxSizefont)
                                   : defaultSizefont;
}

} // namespace chat
