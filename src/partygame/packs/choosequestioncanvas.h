/*
 * Declares the controller of the pack choice screen and the rows it hands to QML. The model object
 * stays the same while its rows are rebuilt on each showing, so an unlocked pack shows price 0 the
 * next time the screen appears.
 */
#pragma once

#include "core/controller.h"
#include "core/questions/questiondatabase.h"
#include "platform/models/listmodel.h"

namespace menu {
class MenuCanvasTransition;
}

namespace partygame {

class AddPayer;

// One pack as shown, put together from the loaded texts, the pack table and the profile. It is a
// copy and does not follow later changes of the profile.
struct PackRow {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(int price MEMBER price)
    Q_PROPERTY(int questionCount MEMBER questionCount)

public:
    QString title;
    QString subtitle;
    QString help;
    QString picture;
    int price = 0;         ///< 0 once it is unlocked.
    int questionCount = 0; ///< 0 where none is shown.
};

/// The entrance of the party game: the fast bottle, four packs and the player's own questions.
class ChooseQuestionCanvas : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *packs READ packs CONSTANT)
    Q_PROPERTY(QStringList teasers READ teasers CONSTANT)

public:
    ChooseQuestionCanvas(core::Services &services, menu::MenuCanvasTransition &menu,
                         core::QuestionDatabase &questions, AddPayer &players);

    platform::RowModel *packs() { return &m_packs; }
    QStringList teasers() const;

    // Rows are built in table order with none left out, so the row number is also the index in the
    // pack table.
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void onBackButton();

private:
    void onShown() override;

    menu::MenuCanvasTransition &m_menu;
    // The match and the quick game draw from this same object, so it has to be loaded before
    // either of them opens.
    core::QuestionDatabase &m_questions;
    AddPayer &m_players;
    platform::ListModel<PackRow> m_packs;
};

} // namespace partygame
