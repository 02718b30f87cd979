#pragma once

#include "core/controller.h"
#include "economy/scratch/scratchcard.h"

#include <QVariantList>

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// A three-digit number under a card that may be scratched only so far, then guessed among eight.
class ScratchGame : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QVariantList answers READ answers NOTIFY dealt)
    /// Each {digit, x, y, size, alignment}, in card units from the card's centre.
    Q_PROPERTY(QVariantList digits READ digits NOTIFY dealt)
    Q_PROPERTY(bool digitsShown MEMBER m_digitsShown NOTIFY changed)
    Q_PROPERTY(bool scratchable MEMBER m_scratchable NOTIFY changed)
    Q_PROPERTY(bool advertOffered MEMBER m_advertOffered NOTIFY changed)
    Q_PROPERTY(bool answered MEMBER m_answered NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER m_progressText NOTIFY changed)
    /// The scratched share and the share at which scratching stops, in percent.
    Q_PROPERTY(int scratched MEMBER m_percent NOTIFY changed)
    Q_PROPERTY(int limit MEMBER progressMAX NOTIFY changed)
    Q_PROPERTY(double cardWidth MEMBER cardWidth CONSTANT)
    Q_PROPERTY(double cardHeight MEMBER cardHeight CONSTANT)
    Q_PROPERTY(double brushRadius MEMBER brushRadius CONSTANT)

public:
    static constexpr double cardWidth = ScratchCover::width;
    static constexpr double cardHeight = ScratchCover::height;
    static constexpr double brushRadius = ScratchCover::brushRadius;

    ScratchGame(core::Services &services, menu::MenuCanvasTransition &menu);

    QVariantList answers() const;
    QVariantList digits() const { return m_digits; }

    /// A stroke of the finger between two reports of it, in card units from the card's top left; a press is a
    /// stroke that goes nowhere.
    Q_INVOKABLE void scratch(QPointF from, QPointF to);
    Q_INVOKABLE void GetNumber(int number);
    Q_INVOKABLE void click_Scratch_video();
    Q_INVOKABLE void closepanelScratch();

signals:
    void changed();
    void dealt();
    /// The view covers its card again.
    void covered();
    /// The view bares a circle of its card: the brush, or less where the limit cut it short.
    void rubbed(double x, double y, double radius);

private:
    void onShown() override;
    void rub(QPointF at);
    void OnEraseProgress(double share);
    void getRewrad();
    void OnReset();

    menu::MenuCanvasTransition &m_menu;
    ScratchCover m_cover;
    QList<int> m_answers;
    QVariantList m_digits;
    int numberScartch = 0;
    int progressMAX = 20;
    int m_percent = 0;
    bool m_digitsShown = false;
    bool m_scratchable = true;
    bool m_advertOffered = false;
    bool m_answered = false;
    QString m_progressText;
};

} // namespace economy
