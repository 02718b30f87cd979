/*
 * Keeps an entry for each registered screen and moves it between hidden, shown and leaving. show
 * runs the screen's hook, creates its view if needed and opens it; close and transition mark it as
 * leaving and let a timer call hide. Changes of phase or order end in restack, which works out
 * depth, input and visibility afresh from the entries. Hooks and signals can call back into the
 * stage, so phases are set before they run.
 */
#include "platform/stage/stage.h"

#include "platform/stage/backcatcher.h"
#include "platform/stage/view.h"

#include <QLoggingCategory>
#include <QQmlComponent>

#include <optional>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.stage")

enum class Phase { Hidden, Shown, Leaving };

} // namespace

// What the stage knows of one screen. It refers to the controller but owns the view, which stays
// loaded while the screen is hidden.
struct Stage::Entry {
    Screen &screen;
    QString source;
    Layer layer;
    // Holds the timer of a delayed hide, so that hide can cancel it.
    Scope pendingHide;
    Phase phase = Phase::Hidden;
    // The value of m_showings at the latest show; higher is nearer the top of the layer.
    int order = 0;
    std::unique_ptr<View> view;
};

Stage::Stage(Scheduler &scheduler) : m_scheduler(scheduler) {}

Stage::~Stage() = default;

void Stage::show(const QString &id)
{
    Entry *entry = find(id);
    if (!entry) {
        qCWarning(log) << "There is no screen named" << id;
        return;
    }
    // Finishes the old visit first: the timer is cancelled, onHidden runs, and the phase becomes
    // Hidden, so that onShown runs again below.
    if (entry->phase == Phase::Leaving)
        hide(id);

    entry->order = ++m_showings;
    // A screen that is already shown skips this and is only raised within its layer.
    if (std::exchange(entry->phase, Phase::Shown) == Phase::Hidden) {
        entry->screen.onShown();
        // onShown may have hidden or closed its own screen; then nothing is loaded or announced.
        if (entry->phase != Phase::Shown)
            return;
        if (!entry->view)
            load(*entry);
        emit screenShown(id);
    }
    restack();
    if (entry->view)
        entry->view->setProperty("open", true);
}

void Stage::hide(const QString &id)
{
    Entry *entry = find(id);
    // Setting the phase before onHidden runs makes a nested or repeated hide return here.
    if (!entry || std::exchange(entry->phase, Phase::Hidden) == Phase::Hidden)
        return;

    entry->pendingHide.cancel();
    entry->screen.m_visit.cancel();
    if (entry->view) {
        entry->view->setVisible(false);
        entry->view->setProperty("open", false);
    }
    entry->screen.onHidden();
    emit screenHidden(id);
    // Only now does the screen below come to the front, once what went with this one, such as its
    // banner, has gone too.
    restack();
}

void Stage::close(const QString &id, Duration delay)
{
    if (!isShown(id))
        return;
    Entry &entry = *find(id);
    hideAfter(entry, delay);
    if (entry.view)
        entry.view->setProperty("open", false);
}

void Stage::transition(const QString &from, const QString &to)
{
    show(to);
    // Both screens stay on the stage for these 50 ms, but the one leaving no longer takes input.
    if (isShown(from))
        hideAfter(*find(from), 50ms);
}

bool Stage::isShown(const QString &id) const
{
    const Entry *entry = find(id);
    return entry && entry->phase == Phase::Shown;
}

QStringList Stage::ids() const
{
    QStringList ids;
    for (const auto &entry : m_entries)
        ids.append(entry.first);
    return ids;
}

QStringList Stage::shown(Layer layer) const
{
    QStringList ids;
    for (const Entry *entry : topDown()) {
        // topDown starts at the top, so prepending turns the order round.
        if (entry->layer == layer && entry->phase == Phase::Shown)
            ids.prepend(entry->screen.id());
    }
    return ids;
}

bool Stage::offerBack()
{
    // The first of these layers with a shown screen decides. If its screen declines the key, the
    // layers below are not asked. The layers left out, such as the toast, never take it.
    for (const Layer layer : {Layer::System, Layer::Reward, Layer::Advert, Layer::Dialog, Layer::Screens}) {
        const QStringList ids = shown(layer);
        if (ids.isEmpty())
            continue;
        Entry &top = *find(ids.last());
        if (BackCatcher *catcher = top.view ? BackCatcher::topIn(*top.view) : nullptr) {
            catcher->hint().isEmpty() ? emit catcher->caught() : emit backRefused(catcher->hint());
            return true;
        }
        return top.screen.onBack();
    }
    return false;
}

void Stage::clear()
{
    // Hiding comes first, so that onHidden still finds the views in place. topDown returns its own
    // vector, which the hides do not disturb.
    for (const Entry *entry : topDown())
        hide(entry->screen.id());
    for (const auto &[id, entry] : m_entries)
        entry->view.reset();
}

void Stage::add(Screen &screen, QString view, Layer layer)
{
    // A second screen under one id would silently take the first one's place, in every build.
    if (find(screen.id()))
        qFatal("Two screens are named %s", qPrintable(screen.id()));
    m_entries[screen.id()].reset(new Entry{screen, std::move(view), layer, Scope(m_scheduler)});
}

void Stage::remove(const Screen &screen)
{
    // The entry leaves the map before it is destroyed, so a lookup made while its view goes finds
    // nothing.
    m_entries.extract(screen.id());
}

Stage::Entry *Stage::find(const QString &id) const
{
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? nullptr : found->second.get();
}

std::vector<Stage::Entry *> Stage::topDown() const
{
    std::vector<Entry *> entries;
    for (const auto &[id, entry] : m_entries) {
        if (entry->phase != Phase::Hidden)
            entries.push_back(entry.get());
    }
    // The layer counts before the order: a Dialog shown third stands above a Screens entry shown
    // ninth. Leaving screens are included, since they are still drawn.
    std::ranges::sort(entries, std::greater(), [](const Entry *e) { return std::pair(e->layer, e->order); });
    return entries;
}

void Stage::hideAfter(Entry &entry, Duration delay)
{
    entry.phase = Phase::Leaving;
    entry.pendingHide.after(delay, [this, id = entry.screen.id()] { hide(id); });
    restack();
}

void Stage::load(Entry &entry)
{
    // The view stays null, and the next show from hidden tries again. The screen counts as shown
    // even without a view.
    if (!m_canvas)
        return;
    QQmlComponent component(qmlEngine(m_canvas), QUrl("qrc:/Velqora/" + entry.source));
    // Qt crashes when it is asked to create a component that failed to compile.
    QObject *root =
        component.isReady()
            ? component.createWithInitialProperties({{"controller", QVariant::fromValue(&entry.screen)},
                                                     {"parent", QVariant::fromValue(m_canvas)},
                                                     {"objectName", entry.screen.id()}})
            : nullptr;
    entry.view.reset(qobject_cast<View *>(root));
    if (entry.view)
        connect(entry.view.get(), &View::coversChanged, this, &Stage::restack);
    else
        qCCritical(log).noquote() << "Cannot load" << entry.source << "as a View:" << component.errorString();
}

// Walks from top to bottom, numbering depths downwards: with five entries, three views on stage
// get 5, 4 and 3. Views below an open, covering one become invisible, while that one stays
// visible.
void Stage::restack()
{
    int z = int(m_entries.size());
    bool covered = false;
    std::optional<Layer> layer;
    for (const Entry *entry : topDown()) {
        // True for the first entry met in each layer. With one Dialog over two Screens, the Dialog
        // and the upper of the Screens are in front.
        const bool front = std::exchange(layer, entry->layer) != entry->layer;
        if (View *view = entry->view.get()) {
            view->setZ(z--);
            view->setEnabled(entry->phase == Phase::Shown);
            view->setVisible(!covered);
            view->setProperty("front", front);
            covered = covered || (view->covers && view->open);
        }
    }
}

} // namespace platform
