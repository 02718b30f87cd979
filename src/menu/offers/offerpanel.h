#pragma once

#include "core/controller.h"
#include "platform/json.h"

namespace menu {

class MenuCanvasTransition;
class PhoneVerification;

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
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(QString cancel MEMBER cancel)
    Q_PROPERTY(QString numberHint MEMBER numberHint)
    Q_PROPERTY(QString codeText MEMBER codeText)
    Q_PROPERTY(QString codeHint MEMBER codeHint)
    Q_PROPERTY(QString codeButton MEMBER codeButton)

public:
    int index = 0;
    QString title;
    QString text;
    QString emoji;
    QString drawing;
    QString button;
    QString action;
    int product = 0; ///< What the action "product" sells.
    QString cancel;  ///< The caption of a second button, which only closes.
    // The phone page's own.
    QString numberHint;
    QString codeText;
    QString codeHint;
    QString codeButton;
    WIRE_RECORD(index, title, text, emoji, drawing, button, action, product, cancel, numberHint, codeText,
                codeHint, codeButton)

    QString picture() const { return emoji + drawing; }
};

class OfferPanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(menu::OfferPage page READ page NOTIFY pageChanged)
    /// In toman; 0 on a page that sells nothing.
    Q_PROPERTY(int price READ price NOTIFY pageChanged)
    Q_PROPERTY(menu::PhoneVerification *phone READ phone CONSTANT)
    Q_MOC_INCLUDE("menu/phone/phoneverification.h")

public:
    OfferPanel(core::Services &services, MenuCanvasTransition &menu);
    ~OfferPanel() override;

    const OfferPage &page() const { return m_page; }
    int price() const;
    PhoneVerification *phone() const { return m_phone.get(); }
    void setPage(int index);

    /// Does what the page's button says.
    Q_INVOKABLE void act();

signals:
    void pageChanged();

private:
    void leaveMissionsFor(const QString &place);

    MenuCanvasTransition &m_menu;
    QList<OfferPage> m_pages;
    OfferPage m_page;
    std::unique_ptr<PhoneVerification> m_phone;
};

} // namespace menu
