/*
 * Controller behind the profile card, and the port through which other code opens it. Name, level,
 * rights and the like are worked out from the stored request and the menu, and are notified by
 * opened; what has to be fetched sits in content, which has its own signal. Panels that open over
 * the card reach the player through player(), and so follow whichever card is open.
 */
#pragma once

#include "core/controller.h"
#include "social/card/cardactions.h"
#include "social/card/cardcontent.h"
#include "social/friends/friendship.h"

namespace social {

class CardGifts;
class LikeToggle;

/// The profile card of another player.
class RequestFrensManager : public core::Controller, public core::ProfileCards
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString name READ name NOTIFY opened)
    Q_PROPERTY(int avatar READ avatar NOTIFY opened)
    Q_PROPERTY(QString photo READ photo NOTIFY opened)
    Q_PROPERTY(int level READ level NOTIFY opened)
    Q_PROPERTY(bool framed READ isFramed NOTIFY opened)
    Q_PROPERTY(bool crowned READ isCrowned NOTIFY opened)
    Q_PROPERTY(bool administrator READ isAdministrator NOTIFY opened)
    Q_PROPERTY(bool mayBan READ mayBan NOTIFY opened)
    Q_PROPERTY(bool mayGrantCoins READ mayGrantCoins NOTIFY opened)
    /// The player's own card, on which nothing is asked of or done to the player shown.
    Q_PROPERTY(bool own READ isOwn NOTIFY opened)
    Q_PROPERTY(int requestPrice READ requestPrice CONSTANT)
    Q_PROPERTY(social::CardContent *content READ content CONSTANT)

public:
    RequestFrensManager(core::Services &services, menu::MenuCanvasTransition &menu, LikeToggle &likes,
                        CardGifts &gifts);

    // May be called while another card is open, since the earlier visit is ended first. The
    // player's own card opens this way too.
    void OpenFreindsPanel(const core::FreindRequest &request, Origin origin) override;

    /// The player in focus, for the panels that open over the card.
    const core::FreindRequest &player() const { return _request; }

    QString name() const { return _request.Username; }
    int avatar() const { return _request.avatar; }
    QString photo() const { return _request.urlImage; }
    int level() const { return _request.Level; }
    // Tiers 1 to 3 have a caption, so these get the frame.
    bool isFramed() const { return !badgeCaption(_request.Hami).isEmpty(); }
    bool isCrowned() const;
    bool isAdministrator() const;
    bool mayBan() const;
    bool mayGrantCoins() const;
    bool isOwn() const { return _request.ProfileId == m_profile.profileId; }
    int requestPrice() const { return friendshipPrice; }
    CardContent *content() { return &m_content; }

    Q_INVOKABLE void openavatar();
    Q_INVOKABLE void clickLike();
    Q_INVOKABLE void btnRequest();
    Q_INVOKABLE void openGift();
    Q_INVOKABLE void openclan();
    Q_INVOKABLE void onReportButton() { m_actions.Report(_request.ProfileId); }
    Q_INVOKABLE void banneduserId() { m_actions.BanUserbyProfileId(_request.ProfileId); }
    Q_INVOKABLE void sendcoinusers();

signals:
    void opened();
    // Emitted when a like for the shown player is reported as changed, not when the button is
    // pressed.
    void likeGiven();

private:
    void onHidden() override;
    /// Whether a change to a record of that player concerns the card as it stands.
    bool shows(int profileId) const;

    menu::MenuCanvasTransition &m_menu;
    LikeToggle &m_likes;
    CardGifts &m_gifts;
    CardActions m_actions;
    // Refers to the visit scope of the base class, which is constructed before this member and
    // destroyed after it.
    CardContent m_content;
    // Not cleared when the card hides, so a matching id alone does not mean that the card is on
    // screen; shows() tests both.
    core::FreindRequest _request;
};

} // namespace social
