#pragma once

#include <QObject>

namespace core {

/// Where the records that lists and cards show are said to have changed, by the player's own hand or, as a
/// notice tells, by another player's. Whatever changes such a record says so here, and whatever shows one
/// follows from here, so that no open list or card goes on showing what was.
class RecordChanges : public QObject
{
    Q_OBJECT

public:
    /// The other player, where a notice does not say who it was.
    static constexpr int someone = 0;

    /// What became of a friendship or a request. `Unknown` where only a notice tells that something did.
    enum class Friendship { Unknown, Asked, Accepted, Ended };

signals:
    /// Between the player and that player, or `someone`.
    void friendshipChanged(int profileId, core::RecordChanges::Friendship now);
    /// Whether the player likes that player.
    void likeChanged(int profileId, bool liked);
    /// Who belongs to that clan changed, or, when `gone`, the clan itself is no more.
    void clanChanged(int clanId, bool gone);
};

} // namespace core
