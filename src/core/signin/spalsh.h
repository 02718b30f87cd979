#pragma once

#include "core/signin/accountloader.h"
#include "platform/stage/screen.h"

namespace core {

/// The start screen: a tip and a bar while the player is signed in, or the panel that stands in the way.
class Spalsh : public platform::Screen
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(Step step MEMBER m_step NOTIFY changed)
    Q_PROPERTY(QString tip MEMBER m_tip CONSTANT)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY changed)

public:
    enum Step { Starting, Loading, Retry, LoginAsk, LoginGoogle, LoginConfirm, Banned, Entering };
    Q_ENUM(Step)

    /// `serverReady` is awaited before each try.
    Spalsh(Services &services, std::function<platform::Task<>()> serverReady);

    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void click_login() { setStep(LoginGoogle); }
    Q_INVOKABLE void okLogin() { OkLogin(); }
    Q_INVOKABLE void submit() { Submit(); }
    Q_INVOKABLE void clickCancle() { CloseLoginAsync(); }

signals:
    void changed();
    void signedIn();

private:
    void onShown() override;
    bool onBack() override { return true; }

    platform::Task<> StartLoading();
    platform::Task<> CloseLoginAsync();
    platform::Task<> OkLogin();
    platform::Task<> Submit();
    platform::Task<> enterRegistered();
    platform::Task<> conclude(AccountLoader::Outcome outcome);
    void setStep(Step step);

    Services &m_services;
    std::function<platform::Task<>()> m_serverReady;
    AccountLoader m_loader;
    ProfileRecord _profile;
    bool m_wantsFreshGuest = false;
    Step m_step = Starting;
    QString m_tip;
    QString m_email;
    QString m_error;
};

} // namespace core
