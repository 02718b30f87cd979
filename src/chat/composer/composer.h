#pragma once

#include "chat/sending/messagesender.h"
#include "core/keyboard/textentry.h"

namespace chat {

/// The input bar: what is typed, whom it answers, and the checks before it is sent.
class Composer : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(core::TextEntry *massageInput READ massageInput CONSTANT)
    Q_PROPERTY(core::Countdown *cooldown READ cooldown CONSTANT)
    Q_PROPERTY(bool replying READ isReplying NOTIFY replyChanged)
    Q_PROPERTY(QString replyName READ replyName NOTIFY replyChanged)
    Q_PROPERTY(QString replyText READ replyText NOTIFY replyChanged)
    Q_PROPERTY(bool offersVipSend READ offersVipSend NOTIFY offersChanged)
    Q_PROPERTY(bool offersAdminSend READ offersAdminSend NOTIFY offersChanged)

public:
    Composer(const RoomContext &room, MessageSender &sender);

    core::TextEntry *massageInput() { return &m_input; }
    core::Countdown *cooldown() { return &m_sender.textCooldown; }
    bool isReplying() const { return m_replyTo.has_value(); }
    QString replyName() const;
    QString replyText() const;
    bool offersVipSend() const;
    bool offersAdminSend() const;

    void replyTo(const core::Chat &message);
    /// Empties the input and closes the keyboard.
    void abandon();

    Q_INVOKABLE void sendButton(bool customevip);
    Q_INVOKABLE void sendCustome();
    Q_INVOKABLE void dropReply();
    Q_INVOKABLE void pasteInvite();
    Q_INVOKABLE void massageEaraser();
    Q_INVOKABLE void openConverter();

signals:
    void replyChanged();
    void offersChanged();
    void sent();

private:
    /// Why the typed text cannot be sent, or nothing.
    QString refusalOf(const QString &cleaned) const;

    const RoomContext &m_room;
    MessageSender &m_sender;
    core::TextEntry m_input;
    std::optional<core::Chat> m_replyTo;
};

} // namespace chat
