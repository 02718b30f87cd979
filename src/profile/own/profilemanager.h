/*
 * Declares the controller behind the own profile screen, which gathers one editor per area and
 * hands them to QML. The editors do their own work and talk to the server themselves; this class
 * decides when they are reset, loaded or published. Only the photo editor comes from outside, as
 * the other parts are members.
 */
#pragma once

#include "core/controller.h"
#include "core/publicdata/publicdataform.h"
#include "profile/gifts/receivedgifts.h"
#include "profile/identity/identityeditor.h"
#include "profile/photo/photoeditor.h"
#include "profile/tags/tageditor.h"
#include "profile/transfers/transferform.h"

namespace profile {

/// The own profile screen: its tabs and sections, and what it shows of the player.
class ProfileManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    /// The open section, 1 to 5, or 0.
    Q_PROPERTY(int openCategory MEMBER m_openCategory NOTIFY openCategoryChanged)
    /// Empty until the server has told it.
    Q_PROPERTY(QString likeCount MEMBER text_count_like NOTIFY likeCountChanged)
    Q_PROPERTY(QString vipPlan READ vipPlan NOTIFY standingChanged)
    Q_PROPERTY(int xpForNextLevel READ xpForNextLevel NOTIFY standingChanged)
    Q_PROPERTY(profile::IdentityEditor *identity READ identity CONSTANT)
    Q_PROPERTY(profile::PhotoEditor *photo READ photo CONSTANT)
    Q_PROPERTY(core::PublicDataForm *publicData READ publicData CONSTANT)
    Q_PROPERTY(core::TextEntry *inputInfo READ inputInfo CONSTANT)
    Q_PROPERTY(profile::TransferForm *transfers READ transfers CONSTANT)
    Q_PROPERTY(profile::TagEditor *tags READ tags CONSTANT)
    Q_PROPERTY(profile::ReceivedGifts *gifts READ gifts CONSTANT)

public:
    // Numbered from 1, and clickTabs() receives these numbers as plain integers from QML.
    enum Tab { Overview = 1, Tags, Gifts };
    Q_ENUM(Tab)

    ProfileManager(core::Services &services, menu::MenuCanvasTransition &menu, PhotoEditor &photo);

    int tab() const { return m_tab; }
    QString vipPlan() const;
    int xpForNextLevel() const;
    // These getters return the addresses of objects that stay in place as long as the controller,
    // which is why their properties can be CONSTANT.
    IdentityEditor *identity() { return &m_identity; }
    PhotoEditor *photo() { return &m_photo; }
    core::PublicDataForm *publicData() { return &m_publicData; }
    core::TextEntry *inputInfo() { return &m_info; }
    TransferForm *transfers() { return &m_transfers; }
    TagEditor *tags() { return &m_tags; }
    ReceivedGifts *gifts() { return &m_gifts; }

    Q_INVOKABLE void clickTabs(int index);
    Q_INVOKABLE void animateHeightCategory(int category);
    // Serves both a call from QML and the submitted signal of m_info.
    Q_INVOKABLE void editPublicData() { SavePublicData(); }
    Q_INVOKABLE void openavatar();
    Q_INVOKABLE void clickLevel();
    Q_INVOKABLE void shop();
    Q_INVOKABLE void btnClose();

signals:
    void tabChanged();
    void openCategoryChanged();
    void likeCountChanged();
    // Announces vipPlan and xpForNextLevel together; also emitted on each showing.
    void standingChanged();

private:
    void onShown() override;
    void onHidden() override;
    platform::Task<> GetLike();
    platform::Task<> SavePublicData();
    // Takes text ready for display; an empty one blanks the count.
    void showLikeCount(const QString &count);

    menu::MenuCanvasTransition &m_menu;
    // Not owned. Profiles::Screens declares the photo editor before this controller, so it is
    // built earlier and destroyed later.
    PhotoEditor &m_photo;
    IdentityEditor m_identity;
    core::PublicDataForm m_publicData;
    core::TextEntry m_info;
    TransferForm m_transfers;
    TagEditor m_tags;
    ReceivedGifts m_gifts;
    // Lasts between visits only in name, since onShown() selects Overview again.
    int m_tab = Overview;
    int m_openCategory = 0;
    QString text_count_like;
    // Set by shop(), read when the screen hides, and cleared at the next showing.
    bool goShop = false;
};

} // namespace profile
