#pragma once

#include "platform/json.h"
#include "platform/provided.h"

namespace core {
struct Services;
}

namespace menu {

struct CoachMark {
    Q_GADGET
    QML_VALUE_TYPE(coachMark)
    Q_PROPERTY(QString target MEMBER target)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString emoji MEMBER emoji)
    Q_PROPERTY(QString button MEMBER button)

public:
    QString target; ///< The control of the home screen that it points at.
    QString title;
    QString text;
    QString emoji;
    QString button;
    WIRE_RECORD(target, title, text, emoji, button)
};

/// The tour of the home screen on a player's first visit.
class CoachMarks : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool running MEMBER m_running NOTIFY changed)
    Q_PROPERTY(int index MEMBER index_t NOTIFY changed)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(menu::CoachMark page READ page NOTIFY changed)

public:
    explicit CoachMarks(core::Services &services);

    int count() const { return int(m_pages.size()); }
    CoachMark page() const { return m_pages.value(index_t); }

    void startTurorial();
    /// Ends the tour on its last page.
    Q_INVOKABLE void nextTutorial();

signals:
    void changed();

private:
    void endTutorial();

    core::Services &m_services;
    QList<CoachMark> m_pages;
    int index_t = 0;
    bool m_running = false;
};

} // namespace menu
