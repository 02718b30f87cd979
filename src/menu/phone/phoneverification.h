#pragma once

#include "core/clock/countdown.h"
#include "core/keyboard/textentry.h"
#include "menu/phone/textmessagebanner.h"

namespace menu {

/// Proves the player's mobile number with a one-time code.
class PhoneVerification : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(core::TextEntry *number READ number CONSTANT)
    Q_PROPERTY(core::TextEntry *code READ code CONSTANT)
    Q_PROPERTY(bool sending MEMBER m_sending NOTIFY changed)
    /// Whether a code was sent and can still be entered.
    Q_PROPERTY(bool timerActive READ isTimerActive NOTIFY changed)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY changed)

public:
    explicit PhoneVerification(core::Services &services);

    core::TextEntry *number() { return &m_number; }
    core::TextEntry *code() { return &m_code; }
    bool isTimerActive() const { return m_window.isRunning(); }
    QString timeLeft() const { return m_window.text().section(':', 1); }

signals:
    void changed();
    void verified();

private:
    platform::Task<> BtnsendPhone();
    /// The file in which a local server on this machine puts the codes; empty for any other server.
    platform::Task<QString> findOutbox();
    platform::Task<> BtnsendOtp();
    void setSending(bool sending);

    core::Services &m_services;
    core::TextEntry m_number;
    core::TextEntry m_code;
    core::Countdown m_window;
    TextMessageBanner m_banner;
    bool m_sending = false;
    platform::Scope m_life;
};

} // namespace menu
