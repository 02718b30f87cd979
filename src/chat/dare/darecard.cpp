/*
 * Runs the truth-or-dare card. A local draw picks its result first, cycles through the names for
 * show, and then displays the result and sends it to the other player. A result that arrives from
 * the hub replaces whatever the card shows. Both go through display(), and cancelling
 * showNamesRoutine is what stops a draw half-way.
 */
#include "chat/dare/darecard.h"

#include "chat/board/peertext.h"
#include "menu/menucanvastransition.h"
#include "platform/random.h"

using namespace std::chrono_literals;

namespace chat {

namespace {

constexpr platform::Duration cyclingTime = 3s;
constexpr platform::Duration timePerName = 400ms;

} // namespace

DareCard::DareCard(const RoomContext &room, MessageSender &sender)
    : m_room(room),
      m_sender(sender),
      m_questions(room.services.random),
      showNamesRoutine(room.services.scheduler)
{
}

void DareCard::prepare()
{
    m_questions.LoadQuestions(core::QuestionPack::Online);
    // Has to be filled before a draw, since ShowNamesThenStart() takes a remainder by its size.
    listplayer = {m_room.profile.displayName, m_room.menu.room.clientName};
    lastChoosenIndex = 0;
    display("انتخاب کن جرعت یا حقیقت", {}, false);
}

void DareCard::putAway()
{
    showNamesRoutine.cancel();
    m_open = false;
    emit changed();
}

void DareCard::reciveGames(const QString &name, const QString &question)
{
    // Otherwise a local draw still cycling would overwrite this result and then send its own.
    showNamesRoutine.cancel();
    m_open = true;
    const core::ChatFilter &filter = m_room.menu.chatFilter;
    display(shownName(filter, name), shownText(filter, question), false);
}

void DareCard::showpanelgame()
{
    m_open = !m_open;
    emit changed();
}

void DareCard::create_online_Games()
{
    const QList<core::Question> &choosenList = m_questions.questions();
    if (lastChoosenIndex >= choosenList.size())
        lastChoosenIndex = 0;
    showNamesRoutine.cancel();
    // value() yields an empty statement if no questions were loaded, where indexing would be out
    // of range.
    ShowNamesThenStart(m_room.services.random.pick(listplayer),
                       choosenList.value(lastChoosenIndex++).Statement);
}

platform::Task<> DareCard::ShowNamesThenStart(QString drawnName, QString statement)
{
    // Steps 0 to 7 start at 0 to 2800 ms. The last waits only the remaining 200 ms, so the cycling
    // takes 3 s in all.
    for (int step = 0; step * timePerName < cyclingTime; ++step) {
        display(listplayer[step % listplayer.size()], {}, true);
        const platform::Duration left = cyclingTime - step * timePerName;
        co_await showNamesRoutine.delay(std::min(timePerName, left));
    }
    display(drawnName, statement, false);
    m_sender.SendGameOnline(drawnName, statement);
}

void DareCard::display(const QString &name, const QString &question, bool drawing)
{
    m_name = name;
    m_question = question;
    m_drawing = drawing;
    emit changed();
}

} // namespace chat
