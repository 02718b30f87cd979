/*
 * Declares the confirmation dialog, which keeps one type and one pending action at a time; the
 * texts follow from the type.
 */
#pragma once

#include "platform/stage/screen.h"

namespace core {

// The values have gaps, so they can't serve as an index. A new type needs its own row of wording,
// or it shows that of DeleteQuestion.
enum class PopUpType {
    DeleteQuestion = 0,
    CustomQuestionError = 1,
    AvatarLock = 3,
    Pause = 4,
    Coin = 6,
    Chat = 7,
    ReportPro = 8,
    ReportClan = 9,
};

/// The two-button confirmation dialog.
class PopUpCanvas : public platform::Screen
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString statement READ statement NOTIFY changed)
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY changed)

public:
    explicit PopUpCanvas(platform::Stage &stage);

    /// `action` runs when the player agrees. Its owner must outlive the dialog's scene.
    void ShowPopup(PopUpType type, std::function<void()> action);

    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

    QString statement() const;
    QString picture() const;
    QString confirmText() const;
    QString cancelText() const;

signals:
    void changed();

private:
    // A dialog hidden without an answer drops its action, so a later one can't run it.
    void onHidden() override { currentAction = nullptr; }
    void answer(bool agreed);

    PopUpType m_type = PopUpType::DeleteQuestion;
    std::function<void()> currentAction;
};

} // namespace core
