#pragma once

#include "chat/sending/messagesender.h"
#include "core/questions/questiondatabase.h"

namespace chat {

/// Truth or dare for the two in a private room. Either draws, and both see the result.
class DareCard : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool open MEMBER m_open NOTIFY changed)
    Q_PROPERTY(bool drawing MEMBER m_drawing NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString question MEMBER m_question NOTIFY changed)

public:
    DareCard(const RoomContext &room, MessageSender &sender);

    /// For the private room that is being entered.
    void prepare();
    void putAway();
    void reciveGames(const QString &name, const QString &question);

    Q_INVOKABLE void showpanelgame();
    Q_INVOKABLE void create_online_Games();

signals:
    void changed();

private:
    platform::Task<> ShowNamesThenStart(QString drawnName, QString statement);
    void display(const QString &name, const QString &question, bool drawing);

    const RoomContext &m_room;
    MessageSender &m_sender;
    core::QuestionDatabase m_questions;
    QStringList listplayer;
    int lastChoosenIndex = 0;

    bool m_open = false;
    bool m_drawing = false;
    QString m_name;
    QString m_question;
    platform::Scope showNamesRoutine;
};

} // namespace chat
