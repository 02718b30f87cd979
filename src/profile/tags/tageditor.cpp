/*
 * Edits the player's tags in two parallel lists, the saved one and the rows that QML shows. Both
 * are changed together and in the same order, so one position is valid in both. Nothing is sent
 * while editing; EditTagData() publishes the whole list.
 */
#include "profile/tags/tageditor.h"

#include "core/clock/serverclock.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "menu/menucanvastransition.h"
#include "platform/content.h"

using namespace std::chrono_literals;

namespace profile {

namespace {

constexpr int maxTags = 5;
constexpr int maxVipTags = 15;

} // namespace

TagEditor::TagEditor(core::Services &services, menu::MenuCanvasTransition &menu)
    : Subcontroller(services, menu), m_tags(services.save.gameData.Listtags)
{
    m_presets.reset(core::tagRows(core::presetTags()));
    connect(&services.clock, &core::ServerClock::vipDaysChanged, this, &TagEditor::changed);
}

void TagEditor::showTags()
{
    m_chosen.reset(core::tagRows(m_tags));
    emit changed();
}

platform::Task<> TagEditor::EditTagData()
{
    co_await m_life.delay(50ms);
    // The list is read after the delay, so a change made in those 50 ms is still published.
    const int owner = m_profile.profileId;
    // An empty list deletes the server's entry instead of writing an empty one.
    if (m_tags.isEmpty())
        m_services.api.Delete(core::deleteExtraInfo(owner, core::tagDataTitle));
    else
        m_services.api.Post(core::writeExtraInfo(owner, core::tagDataTitle, platform::toJsonText(m_tags)));
}

QStringList TagEditor::chosenNames() const
{
    QStringList names;
    for (const core::ListTags &tag : std::as_const(m_tags))
        names << tag.name.trimmed();
    return names;
}

int TagEditor::limit() const
{
    return m_services.clock.isVip() ? maxVipTags : maxTags;
}

void TagEditor::addTag(int preset)
{
    // Not a test for equality, because the limit can drop: a player with 12 tags whose VIP ends
    // keeps them, but cannot add to them under the limit of 5.
    if (m_tags.size() >= limit()) {
        if (m_services.clock.isVip())
            return m_services.toast.negative("حداکثر تگ انتخابی 15 تا است");
        return m_menu.OpenActivityUser(menu::pages::needsVip);
    }

    const core::ListTags &tag = platform::entryAt(core::presetTags(), preset);
    if (!chosenNames().filter(tag.name).isEmpty())
        return;
    m_tags.append(tag);
    // The same index picks the tag and its row, so m_presets must keep the order of presetTags().
    m_chosen.append(platform::entryAt(m_presets.rows(), preset));
    emit changed();
}

void TagEditor::removeTag(int position)
{
    // A position without a row is ignored.
    if (!m_chosen.has(position))
        return;
    m_tags.removeAt(position);
    m_chosen.removeAt(position);
    emit changed();
}

} // namespace profile
