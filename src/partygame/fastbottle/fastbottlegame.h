#pragma once

#include "core/controller.h"
#include "core/questions/questiondatabase.h"

namespace partygame {

/// A bottle and the default pack, with no players and no scores.
class fastBottleGame : public core::Controller
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FastBottleGame)
    QML_UNCREATABLE("Views are handed this object")
    Q_PROPERTY(bool spinning MEMBER m_spinning NOTIFY changed)
    Q_PROPERTY(QString chosenStatement READ chosenStatement NOTIFY changed)
    Q_PROPERTY(bool dare READ isDare NOTIFY changed)

public:
    fastBottleGame(core::Services &services, const core::QuestionDatabase &questions);

    QString chosenStatement() const { return questionChosen.Statement; }
    bool isDare() const { return questionChosen.isDare; }

    Q_INVOKABLE void rotate() { spin(); }
    Q_INVOKABLE void leave();

signals:
    void changed();
    /// `rotation` is clockwise, as QML turns items, from the bottle's upright position.
    void spinStarted(double rotation, int milliseconds);

private:
    void onShown() override;
    void onHidden() override { stopSpinning(); }
    platform::Task<> spin();
    platform::Task<> slideSound(platform::Duration duration, double toPitch, double toVolume);
    void showNextQuestion();
    void stopSpinning();

    const core::QuestionDatabase &m_questions;
    core::Question questionChosen;
    int currentQuestionIndex = 0;
    bool m_spinning = false;
    platform::Scope m_spin;
};

} // namespace partygame
