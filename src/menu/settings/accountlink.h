#pragma once

#include "menu/settings/cloudbackup.h"
#include "platform/provided.h"

namespace platform {
struct SignInResult;
}

namespace menu {

/// The e-mail address of the profile, and the backup that is kept under it.
class AccountLink : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(int reward READ reward NOTIFY changed)
    Q_PROPERTY(bool asksToOverwrite MEMBER m_asksToOverwrite NOTIFY changed)

public:
    explicit AccountLink(core::Services &services);

    QString email() const;
    /// The coins that linking would pay.
    int reward() const;

    Q_INVOKABLE void onLoginButton() { link(); }
    Q_INVOKABLE void onSignOutButton() { signOut(); }
    Q_INVOKABLE void onBackupButton() { run(&CloudBackup::Backup); }
    Q_INVOKABLE void onNewBackup() { run(&CloudBackup::NewBackup); }
    Q_INVOKABLE void onRestoreButton() { run(&CloudBackup::Restore); }
    Q_INVOKABLE void clickCancle() { setAsksToOverwrite(false); }

signals:
    void changed();
    void rewarded();
    /// The state has been replaced, and the scene must be loaded anew.
    void restored();

private:
    using Operation = platform::Task<CloudBackup::Outcome> (CloudBackup::*)(QString idToken);

    platform::Task<> link();
    platform::Task<> signOut();
    platform::Task<> run(Operation operation);
    platform::Task<std::optional<platform::SignInResult>> signIn();
    platform::Task<QString> proveAddress();
    void setAsksToOverwrite(bool asks);

    core::Services &m_services;
    core::Profile &m_profile;
    CloudBackup m_cloud;
    bool m_asksToOverwrite = false;
    platform::Scope m_scope;
};

} // namespace menu
