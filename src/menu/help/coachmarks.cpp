/*
 * Steps through the pages of the tour and records its end in the profile. Each step emits
 * changed(), from which the view reads the page and the running state again.
 */
#include "menu/help/coachmarks.h"

#include "core/account/profilesync.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "platform/content.h"

namespace menu {

CoachMarks::CoachMarks(core::Services &services)
    : m_services(services), m_pages(platform::loadContent<QList<CoachMark>>("texts/coach_marks.json"))
{
}

void CoachMarks::startTurorial()
{
    m_running = true;
    emit changed();
}

void CoachMarks::nextTutorial()
{
    // With four pages, the call at index 3 ends the tour. An empty list ends at once.
    if (index_t + 1 >= count())
        return endTutorial();
    ++index_t;
    emit changed();
}

void CoachMarks::endTutorial()
{
    m_running = false;
    emit changed();
    m_services.save.profile.TutorialNew = true;
    m_services.save.SetProfile();
    m_services.sync.SendRequestOnQuit();
}

} // namespace menu
