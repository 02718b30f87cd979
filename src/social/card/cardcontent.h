/*
 * Holds what a profile card displays about one player, as properties that share a single changed
 * signal, so QML reads them again after any part arrives. The getters draw on one Known value,
 * while the tags sit in a list model whose pointer stays the same for the object's life. load
 * starts a new player; showLike and follow then patch what is shown when a like or a friendship
 * changes.
 */
#pragma once

#include "core/ports/profilecards.h"
#include "core/publicdata/tags.h"
#include "core/state/recordchanges.h"
#include "platform/async/scope.h"
#include "platform/models/listmodel.h"
#include "social/card/cardfacts.h"

namespace core {
class ChatFilter;
class Reply;
struct Services;
} // namespace core

namespace social {

/// What the card learns of its player from the server. Each part fills in as its reply arrives.
class CardContent : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int supporterTier READ supporterTier NOTIFY changed)
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
    Q_PROPERTY(bool hasLikes READ hasLikes NOTIFY changed)
    Q_PROPERTY(bool liked READ isLiked NOTIFY changed)
    Q_PROPERTY(int likeCount READ likeCount NOTIFY changed)
    Q_PROPERTY(bool online READ isOnline NOTIFY changed)
    Q_PROPERTY(QString lastSeen READ lastSeen NOTIFY changed)
    Q_PROPERTY(bool canAsk READ canAsk NOTIFY changed)
    Q_PROPERTY(QString friendship READ friendship NOTIFY changed)
    Q_PROPERTY(social::CardFacts facts READ facts NOTIFY changed)
    Q_PROPERTY(bool hasTags READ hasTags NOTIFY changed)
    Q_PROPERTY(platform::RowModel *tags READ tags CONSTANT)

public:
    /// A reply counts only while `visit` lasts. What the player wrote is masked with `filter`.
    CardContent(core::Services &services, const core::ChatFilter &filter, platform::Scope &visit)
        : m_services(services), m_filter(filter), m_visit(visit)
    {
    }

    // Clears the card and then asks the server. The visit of the earlier player must have ended
    // first, since the methods that take the replies do not check whom they are about.
    void load(const core::FreindRequest &player, core::ProfileCards::Origin origin);

    void showLike(bool liked);
    /// Shows what became of the friendship with the player, or reads it again where that is not known.
    void follow(int profileId, core::RecordChanges::Friendship now);

    int supporterTier() const { return m_known.supporterTier; }
    QString badge() const { return badgeCaption(m_known.supporterTier); }
    // Check this before trusting the other like values: until a reply has come, likeCount is 0,
    // isLiked is false and isOnline is true.
    bool hasLikes() const { return m_known.likes.has_value(); }
    bool isLiked() const { return likes().profileIsLiked; }
    int likeCount() const { return likes().likeCount; }
    bool isOnline() const;
    QString lastSeen() const;
    bool canAsk() const { return m_known.canAsk; }
    QString friendship() const { return m_known.friendship; }
    CardFacts facts() const { return m_known.facts; }
    bool hasTags() const { return m_known.hasTags; }
    platform::RowModel *tags() { return &m_tags; }

signals:
    void changed();

private:
    struct LikeCountReply {
        bool profileIsLiked = false;
        int likeCount = 0;
        // Seconds that have passed since the player was last seen, not a point in time.
        double lastSeen = 0;
        WIRE_RECORD(profileIsLiked, likeCount, lastSeen)
    };

    // load replaces this as a whole, so a field added here starts from its default for the next
    // player without further code.
    struct Known {
        int supporterTier = 0;
        std::optional<LikeCountReply> likes;
        bool canAsk = false;
        QString friendship;
        CardFacts facts;
        bool hasTags = false;
    };

    LikeCountReply likes() const { return m_known.likes.value_or(LikeCountReply()); }
    platform::Task<core::Reply> askAbout(const char *route, int profileId);
    platform::Task<> GetHami(int profileId);
    platform::Task<> ShowUsers(int profileId);
    platform::Task<> GetLike(int profileId, core::ProfileCards::Origin origin);
    platform::Task<> filldata(int profileId);
    platform::Task<> filltags(int profileId);

    core::Services &m_services;
    const core::ChatFilter &m_filter;
    // Borrowed from the caller, which ends it to drop pending replies. It has to outlive this
    // object.
    platform::Scope &m_visit;
    Known m_known;
    platform::ListModel<core::TagRow> m_tags;
};

} // namespace social
