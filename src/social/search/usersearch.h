/*
 * Holds the state behind the search tab and offers it to QML. The filter, the name and the choices
 * are inputs that search() reads together; the results go out through one list model whose pointer
 * stays the same, so QML follows the model's own signals for rows and status.
 */
#pragma once

#include "core/keyboard/textentry.h"
#include "platform/async/scope.h"
#include "platform/models/listmodel.h"
#include "social/lists/listedplayer.h"
#include "social/search/searchfilter.h"

namespace core {
struct Services;
}

namespace menu {
class MenuCanvasTransition;
}

namespace social {

/// The search tab of the friends panel.
class UserSearch : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QStringList filters READ filters CONSTANT)
    Q_PROPERTY(int filter READ filter WRITE onchangevalue NOTIFY formChanged)
    Q_PROPERTY(bool byName READ isByName NOTIFY formChanged)
    Q_PROPERTY(bool forVip READ isForVip NOTIFY formChanged)
    Q_PROPERTY(QStringList options READ options NOTIFY formChanged)
    Q_PROPERTY(int choice READ choice WRITE choose NOTIFY formChanged)
    Q_PROPERTY(core::TextEntry *name READ name CONSTANT)
    Q_PROPERTY(platform::RowModel *results READ results CONSTANT)

public:
    UserSearch(core::Services &services, menu::MenuCanvasTransition &menu);

    QStringList filters() const { return filterCaptions(); }
    int filter() const { return int(m_filter); }
    bool isByName() const { return m_filter == Filter::Name; }
    bool isForVip() const { return usesOwnData(m_filter); }
    QStringList options() const { return optionsOf(m_filter); }
    // A filter for which nothing was chosen yet gives 0, the placeholder's position.
    int choice() const { return m_choices.value(m_filter); }
    core::TextEntry *name() { return &inputFilter; }
    platform::RowModel *results() { return &items; }

    void onchangevalue(int filter);
    void choose(int position);

    Q_INVOKABLE void search();
    Q_INVOKABLE void detailUser(int position);

    /// Whether the last search was answered, so that coming back to the tab needs no other.
    bool holdsResult() const { return m_holdsResult; }
    void clear();

signals:
    // One signal serves filter, byName, forVip, options and choice, because a change of filter can
    // alter all five.
    void formChanged();

private:
    platform::Task<> ask(ProfileSearchFilter body);

    core::Services &m_services;
    menu::MenuCanvasTransition &m_menu;
    Filter m_filter = Filter::None;
    QMap<Filter, int> m_choices;
    core::TextEntry inputFilter;
    platform::ListModel<ListedPlayer> items;
    bool m_holdsResult = false;
    // Declared last and so destroyed first, while the list and the references that ask() uses
    // still exist.
    platform::Scope m_asking;
};

} // namespace social
