/*
 * Declares the paged list of waiting gifts and the entry points that load it and claim one gift by
 * its position. ProfileManager starts the loading each time the gifts tab is clicked, and closes
 * the profile screen when plusClaimed is emitted.
 */
#pragma once

#include "platform/models/pagedlist.h"
#include "profile/subcontroller.h"

namespace profile {

struct GiftRow {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString sender MEMBER sender)

public:
    // Unlike the three texts, id, type and amount have no property declaration.
    int id = 0;
    int type = 0;
    int amount = 0;
    QString text;
    QString picture;
    QString sender;
};

/// The gifts that wait for the player, and their claim.
class ReceivedGifts : public profile::Subcontroller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *rows READ rows CONSTANT)

public:
    ReceivedGifts(core::Services &services, menu::MenuCanvasTransition &menu);

    void GetListMyGift();

    platform::RowModel *rows() { return &m_rows; }

    Q_INVOKABLE void reciceGift(int position);

signals:
    void claimed();
    /// The reward popup has taken over.
    void plusClaimed();

private:
    using List = platform::PagedList<GiftRow>;

    platform::Task<List::Page> fetch();
    platform::Task<> claim(GiftRow gift);
    void grant(const GiftRow &gift);
    void setVip(int typeVip);

    List m_rows;
};

} // namespace profile
