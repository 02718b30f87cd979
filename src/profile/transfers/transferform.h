#pragma once

#include "core/gifts/giftsender.h"
#include "core/keyboard/textentry.h"
#include "core/share/sharesheet.h"
#include "profile/subcontroller.h"

namespace profile {

/// The own invite code, and gifts to the holder of another.
class TransferForm : public profile::Subcontroller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString inviteCode READ inviteCode NOTIFY changed)
    Q_PROPERTY(bool superAdmin READ isSuperAdmin NOTIFY changed)
    Q_PROPERTY(core::TextEntry *inputInviteFrens READ inputInviteFrens CONSTANT)
    Q_PROPERTY(core::GiftSender *giftSender READ giftSender CONSTANT)
    /// The `label` and `picture` of each kind, in the order of their numbers.
    Q_PROPERTY(QVariantList giftKinds READ giftKinds CONSTANT)

public:
    TransferForm(core::Services &services, menu::MenuCanvasTransition &menu);

    void reset();

    QString inviteCode() const { return m_profile.InviteCode; }
    bool isSuperAdmin() const;
    core::TextEntry *inputInviteFrens() { return &m_code; }
    core::GiftSender *giftSender() { return &m_sender; }
    QVariantList giftKinds() const;

    Q_INVOKABLE void sendCoin();
    Q_INVOKABLE void senddatausers(int index);
    Q_INVOKABLE void onCopyInviteButton();
    Q_INVOKABLE void onPasteInvite();
    Q_INVOKABLE void shareInviteContent();

signals:
    void changed();

private:
    core::TextEntry m_code;
    core::GiftSender m_sender;
    core::ShareSheet m_share;
};

} // namespace profile
