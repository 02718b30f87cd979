/*
 * Puts an administrator's row, a VIP's row and hearts over the board for a limited time. Each row
 * has its own flag and timer: a new one dismisses the last, stores its content, signals the change
 * and starts the timer. An administrator's text may hold a gift, which clickCustom credits and
 * saves.
 */
#include "chat/pinned/pinnedrows.h"

#include "chat/board/peertext.h"
#include "core/account/profilesync.h"
#include "core/notices/credit.h"
#include "core/notices/toastcanvas.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"

using namespace std::chrono_literals;

namespace chat {

namespace {

constexpr auto adminRowTime = 15s;
constexpr auto vipRowTime = 10s;
constexpr auto timeBetweenHearts = 2s;

constexpr char freeMessagesPhrase[] = "چت رایگان";
constexpr char freeCoinsPhrase[] = "سکه رایگان";
constexpr int freeMessages = 50;
constexpr int freeCoins = 10;

} // namespace

PinnedRows::PinnedRows(const RoomContext &room)
    : m_room(room), m_adminTimer(room.services.scheduler), m_vipTimer(room.services.scheduler)
{
}

void PinnedRows::ReciveMassageAdmin(const QString &text)
{
    // Also cancels the old timer, which would hide the new row early: with texts at 0 and 10 s,
    // the second stays until 25 s.
    dismissAdmin();
    m_adminText = shownText(m_room.menu.chatFilter, text);
    m_adminShown = true;
    emit adminChanged();
    m_adminTimer.after(adminRowTime, [this] { dismissAdmin(); });
}

void PinnedRows::ReciveMassageCustom(const MessageLook &message)
{
    dismissVip();
    m_vip = message;
    m_vipShown = true;
    emit vipChanged();
    m_vipTimer.after(vipRowTime, [this] { dismissVip(); });
}

void PinnedRows::VipLoveshow(const QString &name)
{
    const platform::Duration now = m_room.services.scheduler.elapsed();
    // Early hearts are dropped, not queued, and do not lengthen the wait: of hearts at 10, 11.5
    // and 12 s, the first and third show.
    if (now < m_nextHeartAt)
        return;
    m_nextHeartAt = now + timeBetweenHearts;
    emit loved(shownName(m_room.menu.chatFilter, name));
}

void PinnedRows::clear()
{
    dismissAdmin();
    dismissVip();
    m_nextHeartAt = {};
}

bool PinnedRows::holdsGift() const
{
    return m_adminText.contains(freeMessagesPhrase) || m_adminText.contains(freeCoinsPhrase);
}

void PinnedRows::clickCustom()
{
    // dismissAdmin leaves the text in place, so holdsGift stays true after a gift is taken; the
    // flag is what stops a second credit.
    if (!m_adminShown || !holdsGift())
        return;
    core::Services &services = m_room.services;
    // Tested first, so a text with both phrases gives 50 messages and no coins.
    if (m_adminText.contains(freeMessagesPhrase)) {
        core::creditAndTell(services.toast, m_room.profile.CountMassage, freeMessages,
                            "%1 پیام رایگان گرفتی");
    } else {
        core::creditAndTell(services.toast, m_room.profile.coin, freeCoins, "%1 سکه رایگان گرفتی");
    }
    // Follows the credit, so that neither the save nor the sync runs on the old balance.
    services.save.SetProfile();
    services.sync.SendRequestOnQuit();
    dismissAdmin();
}

void PinnedRows::dismissVip()
{
    m_vipTimer.cancel();
    m_vipShown = false;
    emit vipChanged();
}

void PinnedRows::dismissAdmin()
{
    m_adminTimer.cancel();
    m_adminShown = false;
    emit adminChanged();
}

} // namespace chat
