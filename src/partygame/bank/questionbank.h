/*
 * Declares the controller that shows the custom questions to QML as a row model. QML sets the
 * filter through its property, and the change signal has the rows rebuilt.
 */
#pragma once

#include "core/controller.h"
#include "core/questions/questiondatabase.h"
#include "platform/models/listmodel.h"

namespace partygame {

class AddPayer;
class EditorCanvas;

struct QuestionRow {
    Q_GADGET
    Q_PROPERTY(QString statement MEMBER statement)
    Q_PROPERTY(bool dare MEMBER dare)
    Q_PROPERTY(int position MEMBER position)

public:
    QString statement;
    bool dare = false;
    int position = 0; ///< In the stored list, since two questions may have the same text.
};

/// The list of the player's own questions.
class QuestionBank : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *questions READ questions CONSTANT)
    Q_PROPERTY(Filter filter MEMBER m_filter NOTIFY filterChanged)

public:
    enum Filter { All, Truths, Dares };
    Q_ENUM(Filter)

    QuestionBank(core::Services &services, core::QuestionDatabase &database, EditorCanvas &editor,
                 AddPayer &players);

    platform::RowModel *questions() { return &m_rows; }

    Q_INVOKABLE void addQuestion();
    // Takes the position stored in the row, not the row's place on screen, which differs once the
    // list is reversed or filtered.
    Q_INVOKABLE void editQuestion(int position);
    Q_INVOKABLE void showDeletePopup(int position);
    Q_INVOKABLE void onStartButton();
    Q_INVOKABLE void backButton();

signals:
    void filterChanged();

private:
    // The editor may have changed the stored list while this screen was hidden.
    void onShown() override { LoadQuestions(); }
    void LoadQuestions();
    bool CheckCustomQuestions() const;

    // Not owned, and shared with the match, so it must outlive this controller.
    core::QuestionDatabase &m_database;
    EditorCanvas &m_editor;
    AddPayer &m_players;
    // A snapshot, which stays out of date after a change to the stored list until LoadQuestions
    // runs.
    platform::ListModel<QuestionRow> m_rows;
    Filter m_filter = All;
};

} // namespace partygame
