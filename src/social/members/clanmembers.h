#pragma once

#include "core/controller.h"
#include "platform/models/listmodel.h"
#include "wire/record.h"

namespace menu {
class MenuCanvasTransition;
}

namespace social {

struct ClanMember {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER userName)
    Q_PROPERTY(int supporterTier MEMBER hami)
    Q_PROPERTY(int avatar MEMBER avatarID)
    Q_PROPERTY(QString photo READ photo)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(bool owner READ isOwner)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(bool removable READ isRemovable)
    Q_PROPERTY(bool leavable READ isLeavable)

public:
    enum Button { NoButton, Remove, Leave };

    QString userName;
    int hami = 0;
    int avatarID = 0;
    QString pic;
    int level = 0;
    int isAdmin = 0;
    int profileID = 0;
    int score = 0;
    int button = NoButton;
    WIRE_RECORD(userName, hami, avatarID, pic, level, isAdmin, profileID, score)

    /// Shorter ones are no address.
    QString photo() const { return pic.trimmed().size() >= 6 ? pic : QString(); }
    bool isOwner() const { return isAdmin == 1; }
    bool isRemovable() const { return button == Remove; }
    bool isLeavable() const { return button == Leave; }
};

/// The members of one clan. Its owner removes others; anyone else leaves from their own row.
class ClanMembers : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *members READ members CONSTANT)

public:
    ClanMembers(core::Services &services, menu::MenuCanvasTransition &menu);

    platform::RowModel *members() { return &m_members; }

    /// Lists that clan's members. It does not change the clan in the menu's focus.
    void open(int clanId);

    Q_INVOKABLE void removememberclan(int position);
    Q_INVOKABLE void closepanelMembers();

private:
    void onHidden() override { m_members.reset(); }
    platform::Task<> getAllmembersClan();
    platform::Task<> remove(ClanMember member);

    menu::MenuCanvasTransition &m_menu;
    platform::ListModel<ClanMember> m_members;
    int m_clanId = 0;
};

} // namespace social
