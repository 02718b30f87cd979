#pragma once

#include "core/controller.h"
#include "platform/json.h"

namespace menu {

class MenuCanvasTransition;

/// The pages of the offer and help panel.
namespace pages {
inline constexpr int removeAdverts = 1;
inline constexpr int firstVipOffer = 2;
inline constexpr int lastVipOffer = 5;
inline constexpr int leaveApp = 6;
inline constexpr int completeProfile = 7;
inline constexpr int stickerPack = 8;
inline constexpr int levelTooLow = 9;
inline constexpr int needsVip = 11;
inline constexpr int mail = 12;
inline constexpr int missionHelpBase = 12; ///< Plus the mission's id.
inline constexpr int boardHelpBase = 99;   ///< Plus the board's number.
inline constexpr int cashHelp = 107;
inline constexpr int chatHelp = 108;
inline constexpr int verifyPhone = 200;
} // namespace pages

struct OfferPage {
    Q_GADGET
    QML_VALUE_TYPE(offerPage)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString picture READ picture)
    Q_PROPERTY(QString button MEMBER button)

public:
    int index = 0;
    QString title;
    QString text;
    QString emoji;
    QString drawing;
    QString button;
    QString action;
    WIRE_RECORD(index, title, text, emoji, drawing, button, action)

    QString picture() const { return emoji + drawing; }
};

class OfferPanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(menu::OfferPage page READ page NOTIFY pageChanged)

public:
    OfferPanel(core::Services &services, MenuCanvasTransition &menu);

    const OfferPage &page() const { return m_page; }
    void setPage(int index);

    /// Does what the page's button says.
    Q_INVOKABLE void act();

signals:
    void pageChanged();

private:
    MenuCanvasTransition &m_menu;
    QList<OfferPage> m_pages;
    OfferPage m_page;
};

} // namespace menu
