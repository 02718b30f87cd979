/*
 * Declares the controller behind the question editor. The dare flag, the price and the editing
 * state share one change signal, so switching between truth and dare refreshes the price as well.
 */
#pragma once

#include "core/controller.h"
#include "core/keyboard/textentry.h"
#include "core/state/datakeeper.h"

namespace menu {
class MenuCanvasTransition;
}

namespace partygame {

/// Writes a custom question or changes one.
class EditorCanvas : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(core::TextEntry *statementInput READ statementInput CONSTANT)
    Q_PROPERTY(bool dare MEMBER m_isDare NOTIFY changed)
    Q_PROPERTY(bool editing READ isEditing NOTIFY changed)
    Q_PROPERTY(int price READ price NOTIFY changed)

public:
    EditorCanvas(core::Services &services, menu::MenuCanvasTransition &menu);

    void StartNewQuestion();
    void StartEditQuestion(const core::Question &question);

    core::TextEntry *statementInput() { return &m_statement; }
    bool isEditing() const { return _edittext.has_value(); }
    // In coins, and 0 while fewer than three questions are stored.
    int price() const;

    Q_INVOKABLE void saveQuestion();
    Q_INVOKABLE void backButton();

signals:
    void changed();

private:
    menu::MenuCanvasTransition &m_menu;
    core::TextEntry m_statement;
    bool m_isDare = false;
    // The text before editing, by which the stored question is found. It has no value while a new
    // question is being written.
    std::optional<QString> _edittext;
};

} // namespace partygame
