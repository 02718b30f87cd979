/*
 * Adds boosted XP to the profile, saves and syncs it, and tells QML of the gain. A new level
 * starts a banner that runs beside this on its own scope.
 */
#include "menu/progression/experience.h"

#include "core/account/profilesync.h"
#include "core/rest/apimanager.h"
#include "core/sound/audiomanager.h"
#include "core/state/booster.h"
#include "core/state/savesystem.h"
#include "menu/progression/progressionrules.h"
#include "ui/text/labeltext.h"

using namespace std::chrono_literals;

namespace menu {

Experience::Experience(core::Services &services)
    : Controller(services, "experience", "Menu/progression/ExperienceView.qml", platform::Layer::Toast),
      m_banner(services.scheduler)
{
}

void Experience::setXP(int count)
{
    const int amount = core::boosted(m_profile, count);
    // One gain brings at most one level, however large it is. The banner waits a second first, so
    // the gain is shown before it.
    if (addExperience(m_profile, amount))
        showlvlup();
    m_profile.VersionName = m_services.api.GetVersionCode();
    m_services.save.SetProfile();

    // It then stays on the stage, where it draws nothing until the next gain.
    show();
    emit gained(QString("+%1  XP").arg(ui::grouped(amount)));
    m_services.sync.SendRequestOnQuit();
}

platform::Task<> Experience::showlvlup()
{
    m_banner.cancel();
    co_await m_banner.delay(1s);
    m_services.audio.PlaySoundEffect("level_up");
    // The level is read after the delay: of two quick level-ups, the first banner is cancelled and
    // the second names the newer level.
    m_levelUpText =
        QString("تبریک ، سطح <color=#FFE000>%1</color> فتح شد!").arg(ui::grouped(m_profile.Level));
    emit levelUpChanged();

    co_await m_banner.delay(3200ms);
    m_levelUpText.clear();
    emit levelUpChanged();
}

} // namespace menu
