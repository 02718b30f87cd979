#pragma once

#include "core/keyboard/textentry.h"
#include "core/rest/request.h"
#include "profile/editprices.h"
#include "profile/subcontroller.h"

namespace profile {

/// The changes of display name and built-in avatar.
class IdentityEditor : public profile::Subcontroller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(core::TextEntry *inputname READ inputname CONSTANT)
    Q_PROPERTY(int avatar MEMBER index_avatar NOTIFY changed)
    Q_PROPERTY(int namePrice READ namePrice NOTIFY changed)
    Q_PROPERTY(int avatarPrice READ avatarPrice NOTIFY changed)
    // After a refusal for lack of coins, the edit's button leads to the store.
    Q_PROPERTY(bool nameNeedsCoins MEMBER m_nameNeedsCoins NOTIFY changed)
    Q_PROPERTY(bool avatarNeedsCoins MEMBER m_avatarNeedsCoins NOTIFY changed)

public:
    IdentityEditor(core::Services &services, menu::MenuCanvasTransition &menu);

    /// Shows what the profile holds.
    void reset();

    core::TextEntry *inputname() { return &m_name; }
    int namePrice() const { return priceOf(Edit::Name, m_services); }
    int avatarPrice() const { return priceOf(Edit::Avatar, m_services); }

    Q_INVOKABLE void editname() { onchangename(); }
    Q_INVOKABLE void editAvatar() { onchangeAvatar(); }

signals:
    void changed();

private:
    platform::Task<> onchangename();
    platform::Task<> onchangeAvatar();
    void refuseForCoins(bool &needsCoins);
    /// Yields whether the server took it. If not, the player has been told why.
    platform::Task<bool> update(core::Request request);
    void finish(Edit edit);

    core::TextEntry m_name;
    int index_avatar = 0;
    bool m_nameNeedsCoins = false;
    bool m_avatarNeedsCoins = false;
};

} // namespace profile
