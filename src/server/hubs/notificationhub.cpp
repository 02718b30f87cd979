/*
 * Tells connected players of friend requests, answers, messages, photo reviews and transfers, in
 * words composed here. sendToOne takes just the kind from the sender's payload; noticeFor then
 * checks it against the stored rows and builds a Notice, which goes as one shared frame to each
 * connection that m_peers holds for the receiver. Once the frame is handed over, markTold updates
 * or deletes the row behind the notice, so a later call for the same event finds nothing to tell.
 * sendToAll is the exception: it passes an administrator's text on unparsed.
 */
#include "server/hubs/notificationhub.h"

#include "server/hubs/peer.h"
#include "wire/hub/notices.h"
#include "wire/lenient.h"
#include "wire/transfers.h"

#include <functional>
#include <optional>
#include <ranges>

using wire::Json;

namespace server {

namespace {

using wire::NoticeKind;

// 4096, the limit that both sending methods give when they read the payload argument.
constexpr std::size_t maxPayloadSize = 4 << 10;
/// The game tells of a refusal or a review at once; a later notice would be news of nothing.
constexpr int answerToldWithinSeconds = 600;

constexpr char administratorTitle[] = "پیام مدیر";

/// What the receiver is told, in the hub's own words whatever the sender wrote, and how its event is
/// then marked as told.
struct Notice {
    // Goes out as displayName. By kind it is the receiver's own stored name, a fixed heading or
    // the administrator's title; a sender's name appears only in the text of a private message.
    std::string title;
    std::string text;
    // Does nothing by default, so visits and private messages, which have no row to mark, can be
    // told again with each call.
    std::function<void()> markTold = [] {};
};

// Returns JSON as text with a fixed set of fields, of which only the receiver, title, kind and
// text vary. The kind's number goes out in "hami", the same member of "Notif" from which sendToOne
// reads it.
std::string payloadOf(int receiver, NoticeKind kind, const Notice &notice)
{
    const Json record{{"id", ""},          {"admin", false},        {"custommsg", false},
                      {"love", false},     {"profileId", receiver}, {"displayName", notice.title},
                      {"imageUrl", 0},     {"hami", int(kind)},     {"vip", 0},
                      {"sticker", 0},      {"matVip", 0},           {"massage", notice.text},
                      {"massageTime", ""}, {"UserReply", ""},       {"MassageReply", ""},
                      {"pic", ""}};
    return R"({"Notif": )" + wire::dump(record) + "}";
}

Frame noticeOf(const std::string &payload)
{
    // The payload stays a string within the arguments, so its quotes are escaped once more and the
    // receiver has to parse it a second time.
    return callOf("ReceiveNotification", Json::array({payload}));
}

/// The stored name, never the one a payload claims.
std::string nameOf(Database &db, int id)
{
    const Json name = db.value("SELECT name FROM profiles WHERE id = ?", id);
    // An id without a profile yields no string, so the whole call is refused instead of sending a
    // notice with an empty name.
    require(name.is_string(), wire::code::itemNotFound);
    return wire::toText(name);
}

// A friendship is one row whose sender is whoever asked, so both directions are tried. A request
// that is still open does not count.
bool areFriends(Database &db, int a, int b)
{
    return db.exists("SELECT 1 FROM friendships WHERE is_accepted AND "
                     "((sender_id = ?1 AND receiver_id = ?2) OR (sender_id = ?2 AND receiver_id = ?1))",
                     a, b);
}

/// From the request's sender, once for each request.
std::optional<Notice> requestNotice(const Invocation &call, int receiver)
{
    // The direction matters: the caller must be the one who asked. A request that has been
    // accepted meanwhile is no longer found.
    const Json id = call.db.value("SELECT id FROM friendships WHERE sender_id = ? AND receiver_id = ? "
                                  "AND NOT is_accepted AND NOT told_request",
                                  call.caller.id, receiver);
    if (id.is_null())
        return std::nullopt;
    // The lambda holds the database by reference and the row's id by value; sendToOne runs it
    // before returning, while the call is still there.
    return Notice{nameOf(call.db, receiver), "درخواست دوستی به شماارسال شد",
                  [&db = call.db, id = wire::toInt(id)] {
                      db.run("UPDATE friendships SET told_request = 1 WHERE id = ?", id);
                  }};
}

/// From the player who answered, once for each answer, in the words of what the answer was.
std::optional<Notice> answerNotice(const Invocation &call, int requester)
{
    Database &db = call.db;
    const std::string title = nameOf(db, requester);
    // The row is found in either direction, but "untold" is 1 only if the requester asked and the
    // caller accepted. If 7 asked 9 and 9 accepted, a call by 9 about 7 gives 1, while a call by 7
    // about 9 finds the same row and gives 0.
    const Json request =
        db.row("SELECT id, sender_id = ?2 AND receiver_id = ?1 AND is_accepted AND NOT told_answer AS untold "
               "FROM friendships WHERE (sender_id = ?1 AND receiver_id = ?2) OR (sender_id = ?2 AND "
               "receiver_id = ?1)",
               call.caller.id, requester);
    if (!request.is_null()) {
        // A request that stands is newer than any refusal between the two.
        if (!wire::toInt(request["untold"]))
            return std::nullopt;
        return Notice{title, "درخواست دوستی شما تایید شد", [&db, id = wire::toInt(request["id"])] {
                          db.run("UPDATE friendships SET told_answer = 1 WHERE id = ?", id);
                      }};
    }
    // Reached only when no row links the two players. With the clock at 10000 the refusal must be
    // later than 9400, so one at 9401 is still told and one at 9400 is not.
    if (!db.exists(
            "SELECT 1 FROM refused_requests WHERE refuser_id = ? AND requester_id = ? AND refused_at > ?",
            call.caller.id, requester, call.clock.seconds() - answerToldWithinSeconds))
        return std::nullopt;
    // A refusal has no flag for being told; deleting its row does that job.
    return Notice{title, "متاسفانه درخواست دوستی شما تایید نشد", [&db, refuser = call.caller.id, requester] {
                      db.run("DELETE FROM refused_requests WHERE refuser_id = ? AND requester_id = ?",
                             refuser, requester);
                  }};
}

std::optional<Notice> reviewNotice(const Invocation &call, int owner)
{
    if (!call.caller.isAdministrator)
        return std::nullopt;
    const Json approved =
        call.db.value("SELECT approved FROM reviewed_photos WHERE owner_id = ? AND reviewed_at > ?", owner,
                      call.clock.seconds() - answerToldWithinSeconds);
    // Null means that there is no review within the time limit, which differs from a stored 0, a
    // rejected photo.
    if (approved.is_null())
        return std::nullopt;
    return Notice{
        administratorTitle, wire::toInt(approved) ? "عکس پروفایل شما تایید شد" : "عکس پروفایل شما رد شد",
        [&db = call.db, owner] { db.run("DELETE FROM reviewed_photos WHERE owner_id = ?", owner); }};
}

/// Once for each transfer that the sender really filed.
std::optional<Notice> transferNotice(const Invocation &call, int receiver, bool vip)
{
    // A gift matches any kind from VipOneMonth upwards, coins match their one kind exactly. The
    // oldest untold transfer is taken, so three transfers of coins need three calls, each marking
    // one row.
    const Json id = call.db.value("SELECT id FROM transfers WHERE sender_id = ? AND receiver_id = ? AND "
                                  "iif(?, kind >= ?, kind = ?) AND NOT is_told ORDER BY id LIMIT 1",
                                  call.caller.id, receiver, vip, int(wire::TransferKind::VipOneMonth),
                                  int(wire::TransferKind::Coins));
    if (id.is_null())
        return std::nullopt;
    return Notice{administratorTitle, vip ? "برای شما اشتراک ماهانه ارسال شد" : "برای شما سکه ارسال شد",
                  [&db = call.db, id = wire::toInt(id)] {
                      db.run("UPDATE transfers SET is_told = 1 WHERE id = ?", id);
                  }};
}

/// Nothing unless the sender stands to the receiver as the notice's kind says.
std::optional<Notice> noticeFor(const Invocation &call, NoticeKind kind, int receiver)
{
    switch (kind) {
    // No row has to vouch for a visit; the receiver only needs a profile, which nameOf checks.
    case NoticeKind::ProfileVisited:
        return Notice{nameOf(call.db, receiver), "صفحه پروفایل شما بازدید شد"};
    case NoticeKind::FriendRequest:
        return requestNotice(call, receiver);
    case NoticeKind::RequestAnswered:
        return answerNotice(call, receiver);
    case NoticeKind::PrivateMessage:
        if (!areFriends(call.db, call.caller.id, receiver))
            return std::nullopt;
        return Notice{"پیام خصوصی",
                      " شما پیام جدیدی از طرف '" + nameOf(call.db, call.caller.id) + "' دارید "};
    case NoticeKind::PictureReviewed:
        return reviewNotice(call, receiver);
    case NoticeKind::CoinsSent:
    case NoticeKind::VipGift:
        return transferNotice(call, receiver, kind == NoticeKind::VipGift);
    }
    // The kind is cast from whatever number the sender wrote, so it may match no case. It ends
    // here, and sendToOne refuses the call.
    return std::nullopt;
}

} // namespace

NotificationHub::NotificationHub()
{
    // Peer::invoke looks methods up by these strings, so they must match what clients send,
    // whatever the C++ names are.
    add("SendNotification", &NotificationHub::sendToOne);
    add("SendNotif", &NotificationHub::sendToAll);
}

std::optional<std::string> NotificationHub::claimIn(const std::string &path, const Parameters &query) const
{
    if (path != wire::hub::notificationPath)
        return std::nullopt;
    // An empty claim still says that the path is this hub's, whereas nullopt above says that it is
    // not.
    return query.contains("userId") ? query.at("userId") : "";
}

void NotificationHub::connected(Peer &peer)
{
    // An account may be connected several times, with an entry for each connection. The pointer is
    // not owned and has to be taken out by disconnected.
    m_peers.emplace(peer.accountId(), &peer);
}

void NotificationHub::disconnected(Peer &peer)
{
    const auto [first, last] = m_peers.equal_range(peer.accountId());
    // Compares the pointer, so the player's other connections stay. A peer that closed before its
    // handshake was never entered, hence finding nothing is normal.
    const auto found = std::find_if(first, last, [&](const auto &entry) { return entry.second == &peer; });
    if (found != last)
        m_peers.erase(found);
}

void NotificationHub::sendToOne(const Invocation &call)
{
    call.requireVoice();
    const auto json = wire::parseLenient(call.text(1, maxPayloadSize));
    require(json.has_value());
    const auto kind = NoticeKind(wire::toInt(wire::member(wire::member(*json, "Notif"), "hami")));
    const int receiver = wire::toInt(call.argument(0));
    const std::optional<Notice> notice = noticeFor(call, kind, receiver);
    require(notice.has_value(), wire::code::tokenNotValid);

    // An event is told when someone heard it; until then the sender may try again.
    const auto [first, last] = m_peers.equal_range(receiver);
    // Returning is no refusal: the call succeeds, and the row stays unmarked.
    if (first == last)
        return;
    const Frame frame = noticeOf(payloadOf(receiver, kind, *notice));
    // A send may close a peer that has fallen behind, but Peer::close leaves the call of
    // disconnected to a later turn of the event loop, so m_peers does not change during this loop.
    for (const auto &[account, peer] : std::ranges::subrange(first, last))
        peer->send(frame);
    notice->markTold();
}

void NotificationHub::sendToAll(const Invocation &call)
{
    require(call.caller.isAdministrator, wire::code::tokenNotValid);
    const Frame notice = noticeOf(call.text(0, maxPayloadSize));
    for (const auto &[account, peer] : m_peers)
        peer->send(notice);
}

} // namespace server
