/*
 * Queues supporters who join and shows their banners one at a time. Enterhami admits a joiner and
 * starts ProcessQueue only when the queue was empty before. The loop keeps a joiner at the head of
 * the queue until the banner's wait ends, so a non-empty queue means that a loop is already
 * running.
 */
#include "chat/reactions/entrybanners.h"

#include "chat/board/messagelook.h"
#include "chat/board/peertext.h"
#include "core/sound/audiomanager.h"
#include "menu/menucanvastransition.h"

using namespace std::chrono_literals;

namespace chat {

namespace {

constexpr auto CooldownTime = 10s;
constexpr auto bannerTime = 3500ms;
constexpr auto pauseTime = 400ms;

} // namespace

void EntryBanners::Enterhami(const ChatUserInfo &joiner)
{
    if (joiner.EnterHamiChat || joiner.Hami == 0)
        return;
    const platform::Duration now = m_room.services.scheduler.elapsed();
    // The time counts from queueing: after a join at 0 s, one at 9 s is dropped and one at 10 s
    // passes.
    if (_cooldowns.contains(joiner.ProfileId) && now - _cooldowns[joiner.ProfileId] < CooldownTime)
        return;

    _cooldowns[joiner.ProfileId] = now;
    _enterQueue.append(joiner);
    if (_enterQueue.size() == 1)
        ProcessQueue();
}

void EntryBanners::clear()
{
    // A loop that resumed after the queue was emptied would call removeFirst on an empty list.
    m_showing.cancel();
    _enterQueue.clear();
}

platform::Task<> EntryBanners::ProcessQueue()
{
    for (; !_enterQueue.isEmpty(); _enterQueue.removeFirst()) {
        const ChatUserInfo joiner = _enterQueue.first();
        m_room.services.audio.PlaySoundEffect("supporter_entry");
        emit announced(shownName(m_room.menu.chatFilter, joiner.DisplayName), joiner.AvatarId,
                       m_room.trustedPicture(joiner.ImageUrl.value_or(QString())),
                       supporterBadge(joiner.Hami));
        co_await m_showing.delay(bannerTime + pauseTime);
    }
}

} // namespace chat
