/*
 * Runs the two trays of the room screen and turns taps in them into sends. The tap handlers check
 * what the player may use, open an offer page when that falls short, and otherwise hand over to
 * MessageSender, which starts the waits. EmojiSocket is the receiving side: it plays a sound and
 * emits a burst for the view.
 */
#include "chat/reactions/trays.h"

#include "chat/room/catalogue.h"
#include "core/clock/serverclock.h"
#include "core/keyboard/keysmanger.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/missions.h"
#include "core/ports/ports.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/content.h"
#include "platform/random.h"

namespace chat {

namespace {

constexpr int freeStickerCount = 15;
constexpr int firstEmojiFromAbove = 11;
constexpr int firstEmojiOfDrawnSound = 12;

} // namespace

Trays::Trays(const RoomContext &room, MessageSender &sender) : m_room(room), m_sender(sender)
{
    connect(&room.services.save, &core::SaveSystem::profileChanged, this, &Trays::playerChanged);
    connect(&room.services.clock, &core::ServerClock::vipDaysChanged, this, &Trays::playerChanged);
}

QVariantList Trays::freeStickers() const
{
    // The table needs at least 15 entries, as first and sliced demand a count within the list. The
    // split goes by position but clickSticker by price, so a priced entry among the first 15 would
    // be listed as free and still open an offer.
    return toVariants(catalogue().StickerList.first(freeStickerCount));
}

QVariantList Trays::paidStickers() const
{
    return toVariants(catalogue().StickerList.sliced(freeStickerCount));
}

QStringList Trays::emoji() const
{
    return catalogue().emoji;
}

bool Trays::ownsStickers() const
{
    return m_room.profile.Sticker || m_room.services.clock.isVip();
}

bool Trays::isEmojiMuted() const
{
    return m_room.profile.MuteEmoji;
}

void Trays::EmojiSocket(int index)
{
    const QStringList &pictures = catalogue().emoji;
    // Muting drops the picture as well as the sound. The index arrives from outside, so it is
    // checked before it picks a picture.
    if (isEmojiMuted() || index < 0 || index >= pictures.size())
        return;
    // Emoji 0 to 11 have a sound of their own, so 5 plays emoji_5; from 12 on the sound is drawn
    // at random.
    const int sound = index < firstEmojiOfDrawnSound
                          ? index
                          : m_room.services.random.range(firstEmojiOfDrawnSound, int(pictures.size()));
    m_room.services.audio.PlaySoundEffect("emoji_" + QString::number(sound));
    emit emojiBurst(pictures[index], index >= firstEmojiFromAbove);
}

void Trays::clickbtnSticker()
{
    toggle(Open::Stickers);
}

void Trays::clickSticker(int id)
{
    // Tested before the price, so a tap during the wait opens no offer page.
    if (m_sender.stickerCooldown.isRunning())
        return;
    if (platform::entryAt(catalogue().StickerList, id - 1).price > 0 && !ownsStickers()) {
        // A draw of 0.3 opens the sticker pack page, 0.7 the VIP page.
        const bool offersPack = m_room.services.random.value() <= 0.5;
        return m_room.menu.OpenActivityUser(offersPack ? menu::pages::stickerPack : menu::pages::needsVip);
    }
    // SendSticker returns false on a closed connection, and then the mission does not advance.
    if (m_sender.SendSticker(id))
        m_room.services.ports.missions->saveMission(core::MissionId::StickerSent, 1);
}

void Trays::purchsaeSticker()
{
    m_room.menu.OpenActivityUser(menu::pages::stickerPack);
}

void Trays::clickbtnEmoji()
{
    if (mayUseEmoji())
        toggle(Open::Emoji);
}

void Trays::clickEmoji(int index)
{
    if (mayUseEmoji())
        m_sender.sendEmoji(index);
}

void Trays::btnMuteEmoji()
{
    m_room.profile.MuteEmoji = !isEmojiMuted();
    // Read after the flip, so the toast tells the new state.
    m_room.services.toast.positive(isEmojiMuted() ? "دریافت ایموجی غیر فعال شد" : "دریافت ایموجی فعال شد");
    m_room.services.save.SetProfile();
}

void Trays::toggle(Open tray)
{
    // The screen has no room for a tray and the keyboard.
    m_room.services.keyboard.btnclose();
    // Tapping the button of the open tray closes it; tapping the other one switches trays.
    setOpen(m_open == tray ? Open::None : tray);
}

void Trays::setOpen(Open tray)
{
    m_open = tray;
    emit openChanged();
}

bool Trays::mayUseEmoji()
{
    // TypeVip alone decides here; the clock's VIP days, which unlock the stickers, do not count.
    const bool locked = m_room.isVipRoom() && m_room.profile.TypeVip <= 0;
    if (locked)
        m_room.menu.OpenActivityUser(menu::pages::needsVip);
    return !locked;
}

} // namespace chat
