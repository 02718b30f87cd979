#pragma once

#include "platform/stage/screen.h"

#include <map>

class QQuickItem;

namespace platform {

class View;

/// Shows and hides screens by id.
class Stage : public QObject
{
    Q_OBJECT

public:
    static constexpr Duration closingTime = 400ms;

    explicit Stage(Scheduler &scheduler);
    ~Stage() override;

    /// Views are created inside `canvas`.
    void attach(QQuickItem &canvas) { m_canvas = &canvas; }

    /// Brings the screen to the top of its layer and cancels a pending hide.
    /// A screen that was hidden or on its way out begins a new visit.
    void show(const QString &id);
    void hide(const QString &id);

    /// Starts the view's closing animation, and hides it after `delay`.
    void close(const QString &id, Duration delay = closingTime);

    /// Shows `to` at once and hides `from` a moment later, so there is never a gap.
    void transition(const QString &from, const QString &to);

    /// False as soon as the screen is on its way out.
    bool isShown(const QString &id) const;

    /// Every screen that has been put on the stage, shown or not.
    QStringList ids() const;

    /// The ids of a layer's shown screens, bottom to top.
    QStringList shown(Layer layer) const;

    /// Offers the back key to what is open over the top screen's view, else to the screen, and says
    /// whether either dealt with it.
    bool offerBack();

    /// Hides every screen and destroys every view, which must go before the controllers do.
    void clear();

    Scheduler &scheduler() const { return m_scheduler; }

signals:
    void screenShown(const QString &id);
    void screenHidden(const QString &id);
    /// The back key came to something that it may not close, which says what to tap instead.
    void backRefused(const QString &hint);

private:
    friend class Screen;
    struct Entry;

    void add(Screen &screen, QString view, Layer layer);
    void remove(const Screen &screen);
    Entry *find(const QString &id) const;
    std::vector<Entry *> topDown() const;
    void hideAfter(Entry &entry, Duration delay);
    void load(Entry &entry);
    void restack();

    Scheduler &m_scheduler;
    QQuickItem *m_canvas = nullptr;
    std::map<QString, std::unique_ptr<Entry>> m_entries;
    int m_showings = 0;
};

} // namespace platform
