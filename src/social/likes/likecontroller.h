#pragma once

#include "core/controller.h"
#include "platform/models/listmodel.h"
#include "social/lists/listedplayer.h"

namespace menu {
class MenuCanvasTransition;
}

namespace social {

class LikeToggle;

struct LikeUserRow : ListedPlayer {
    Q_GADGET
    Q_PROPERTY(bool iLikedThem MEMBER iLikedThem)
    Q_PROPERTY(int positionOnPage MEMBER positionOnPage)

public:
    bool iLikedThem = false;
    int positionOnPage = 0;
};

/// The players whom the player likes, and those who like the player.
class LikeController : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(int totalLike MEMBER totalLike NOTIFY changed)
    Q_PROPERTY(platform::RowModel *rows READ rows CONSTANT)

public:
    enum Tab { ILiked, LikedMe };
    Q_ENUM(Tab)

    LikeController(core::Services &services, menu::MenuCanvasTransition &menu, LikeToggle &likes);

    platform::RowModel *rows() { return &m_rows; }

    Q_INVOKABLE void click_tab(int tab);
    /// Takes a like back on the first tab; likes back, or takes that back, on the second.
    Q_INVOKABLE void toggleLike(int position);

signals:
    void changed();

private:
    void onShown() override;
    void onHidden() override { m_rows.reset(); }
    void OnScroll();
    platform::Task<> Request();
    void follow(int profileId, bool liked);
    /// Past the last row for a player who is not listed.
    int positionOf(int profileId) const;

    menu::MenuCanvasTransition &m_menu;
    LikeToggle &m_likes;
    platform::ListModel<LikeUserRow> m_rows;
    int m_tab = ILiked;
    int totalLike = 0;
    /// How far the server's list has been read. A like taken back moves the rest of that list up.
    int m_read = 0;
};

} // namespace social
