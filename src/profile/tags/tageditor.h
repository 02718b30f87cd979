/*
 * Declares the editor of the interest tags, which offers QML the presets, the chosen rows and the
 * current limit.
 */
#pragma once

#include "core/publicdata/tags.h"
#include "platform/models/listmodel.h"
#include "profile/subcontroller.h"

namespace profile {

/// The player's interest tags, and their copy on the server.
class TagEditor : public profile::Subcontroller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::RowModel *chosen READ chosen CONSTANT)
    Q_PROPERTY(platform::RowModel *presets READ presets CONSTANT)
    Q_PROPERTY(QStringList chosenNames READ chosenNames NOTIFY changed)
    Q_PROPERTY(int limit READ limit NOTIFY changed)

public:
    TagEditor(core::Services &services, menu::MenuCanvasTransition &menu);

    // Rebuilds the chosen rows from the saved list; until the first call they are empty.
    void showTags();
    /// Publishes the list, in the background.
    platform::Task<> EditTagData();

    platform::RowModel *chosen() { return &m_chosen; }
    platform::RowModel *presets() { return &m_presets; }
    QStringList chosenNames() const;
    int limit() const;

    Q_INVOKABLE void addTag(int preset);
    Q_INVOKABLE void removeTag(int position);

signals:
    // Covers both the names and the limit, so it is emitted for edits and for a change of VIP
    // days.
    void changed();

private:
    // Refers to the list inside the saved game data, so adding or removing a tag changes that data
    // at once.
    QList<core::ListTags> &m_tags;
    platform::ListModel<core::TagRow> m_chosen;
    platform::ListModel<core::TagRow> m_presets;
};

} // namespace profile
