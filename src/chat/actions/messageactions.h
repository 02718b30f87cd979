/*
 * Declares the side of the message panel that QML sees. Two signals drive its properties:
 * openChanged covers visibility, and selected covers everything derived from the stored row. The
 * room, sender, composer and visit are held by reference, so they must outlive this object.
 */
#pragma once

#include "chat/board/messageboard.h"
#include "chat/composer/composer.h"

namespace chat {

/// The panel of a tapped message: its author, and what can be done with it.
class MessageActions : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(chat::MessageLook look READ look NOTIFY selected)
    Q_PROPERTY(QString tierName READ tierName NOTIFY selected)
    Q_PROPERTY(bool byAdmin READ isByAdmin NOTIFY selected)
    Q_PROPERTY(bool mayDelete READ mayDelete NOTIFY selected)
    Q_PROPERTY(bool mayKick READ mayKick NOTIFY selected)

public:
    MessageActions(const RoomContext &room, MessageSender &sender, Composer &composer,
                   platform::Scope &visit);

    void OpenReportPanel(const MessageRow &message);

    bool isOpen() const { return m_open; }
    const MessageLook &look() const { return report.look; }
    QString tierName() const;
    bool isByAdmin() const;
    bool mayDelete() const;
    bool mayKick() const;

    Q_INVOKABLE void replyMassageButton();
    Q_INVOKABLE void copyMassageButton();
    // Starts the coroutine and drops its task, so QML gets no result back; the same goes for
    // deleting.
    Q_INVOKABLE void reportMassageButton() { Report(); }
    Q_INVOKABLE void btndeletemsg() { deletemassage(); }
    Q_INVOKABLE void exitUserBlock();
    Q_INVOKABLE void openavatar();
    Q_INVOKABLE void closeReportPanel();

signals:
    void openChanged();
    void selected();

private:
    platform::Task<> Report();
    platform::Task<> deletemassage();

    const RoomContext &m_room;
    MessageSender &m_sender;
    Composer &m_composer;
    platform::Scope &m_visit;
    // Closing the panel leaves this untouched, and replying and copying rely on that: they close
    // first and read it afterwards.
    MessageRow report;
    bool m_open = false;
};

} // namespace chat
