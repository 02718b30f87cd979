#pragma once

#include "platform/async/scope.h"
#include "platform/models/listmodel.h"
#include "tournaments/board/tileboard.h"
#include "tournaments/bottlerow.h"

namespace tournaments {

struct TileRow {
    Q_GADGET
    Q_PROPERTY(int bottleId MEMBER bottleId)
    Q_PROPERTY(QString picture READ picture)
    Q_PROPERTY(int cell MEMBER cell)
    Q_PROPERTY(bool absorbed MEMBER absorbed)

public:
    int key = 0;
    int bottleId = 0;
    int cell = 0;
    bool absorbed = false;

    QString picture() const { return bottlePicture(bottleId); }
};

/// The tiles as a view animates them: each keeps its row while it moves.
class TileModel : public platform::ListModel<TileRow>
{
public:
    explicit TileModel(platform::Scheduler &scheduler) : m_absorbing(scheduler) {}

    void clear();

    /// Sends the tile that merged away to its partner, where it stays until its animation has ended.
    void absorb(const Merge &merge);

    void follow(const TileBoard &board);

private:
    int positionOf(int key) const;

    platform::Scope m_absorbing;
};

} // namespace tournaments
