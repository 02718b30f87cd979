/*
 * Backs the settings screen: it flips the sound switches, opens the maker's page and leads to the
 * administrators' console. Both hidden buttons raise the same hiddenCounter, but each compares it
 * with its own threshold. One way checks the profile against the list of administrators, the other
 * has the console ask for a password, and both end in openConsole(). The count starts again when
 * this screen is shown or the console is hidden.
 */
#include "menu/settings/settingcanvas.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/ports/adverts.h"
#include "core/rest/apimanager.h"
#include "core/sound/audiomanager.h"
#include "core/state/gamedata.h"
#include "menu/menucanvastransition.h"
#include "platform/device/links.h"
#include "platform/stage/stage.h"
#include "wire/settings.h"

namespace menu {

namespace {

constexpr int tapsToCheckAdmin = 10;
constexpr int tapsToAskPassword = 21;

} // namespace

SettingCanvas::SettingCanvas(core::Services &services, MenuCanvasTransition &menu)
    : Controller(services, screens::settings, "Menu/settings/SettingsView.qml"),
      m_menu(menu),
      m_account(services),
      m_admins(services.api, services.scheduler)
{
    // A paid reward closes the settings in the same way as the back button.
    connect(&m_account, &AccountLink::rewarded, this, &SettingCanvas::onBackButton);
    connect(&m_account, &AccountLink::restored, &menu, &MenuCanvasTransition::startSceneRequested);
    connect(&m_stage, &platform::Stage::screenHidden, this, [this](const QString &id) {
        if (id == screens::adminConsole)
            hiddenCounter = 0;
    });
}

bool SettingCanvas::hasMusic() const
{
    return !m_gameData.MusicMute;
}

bool SettingCanvas::hasSoundEffects() const
{
    return !m_gameData.SoundEffectsMute;
}

bool SettingCanvas::hasDeveloperPage() const
{
    return m_services.api.market != core::Market::playstore;
}

int SettingCanvas::version() const
{
    return m_services.api.GetVersionCode();
}

void SettingCanvas::onMusicButton()
{
    m_gameData.MusicMute = !m_gameData.MusicMute;
    // The switch is flipped first, so the audio manager and the QML bindings both get the new
    // value.
    m_services.audio.MuteMusic(m_gameData.MusicMute);
    emit switchesChanged();
}

void SettingCanvas::onSoundEffectButton()
{
    m_gameData.SoundEffectsMute = !m_gameData.SoundEffectsMute;
    m_services.audio.MuteSoundEffects(m_gameData.SoundEffectsMute);
    emit switchesChanged();
}

void SettingCanvas::onMoreGamesButton()
{
    const wire::Settings &settings = m_services.settings;
    const bool isMyket = m_services.api.market == core::Market::Myket;
    // Every store but Myket gets the Bazaar page here, including direct installs.
    if (!platform::OpenUrl(
            QString::fromStdString(isMyket ? settings.myketDeveloperUrl : settings.bazaarDeveloperUrl)))
        m_services.toast.negative(core::messages::linkRefused);
}

void SettingCanvas::onBackButton()
{
    m_ports.adverts->HideBannerAd();
    close();
}

void SettingCanvas::onAdminButton()
{
    // Compared with ==, so the check runs once, on the tenth tap, and not again on the eleventh.
    // That tap must land on this button: nine taps on the other and one here will do, but ten
    // there and one here make 11 and pass it by.
    if (++hiddenCounter == tapsToCheckAdmin)
        CheckAdmin();
}

void SettingCanvas::onHiddenButton()
{
    // Compared with <, so a count that went past 21 on the other button still opens the console on
    // the next tap here.
    if (++hiddenCounter < tapsToAskPassword)
        return;
    hiddenCounter = 0;
    openConsole(true);
}

void SettingCanvas::onShown()
{
    m_ports.adverts->HideBannerAd();
    hiddenCounter = 0;
    // Drops an overwrite question left open from an earlier visit.
    m_account.clickCancle();
    m_moreGames.watchTouches(true);
    emit switchesChanged();
}

platform::Task<> SettingCanvas::CheckAdmin()
{
    // Held until the coroutine ends, so the overlay covers the whole request and goes away on each
    // return path.
    const auto busy = m_services.busy.hold();
    const bool listRead = co_await m_visit(m_admins.CheckAdmin());
    // A list that could not be read is treated like one without this profile: nothing opens and
    // nothing is said.
    if (!listRead || !m_admins.contains(m_profile.profileId))
        co_return;
    m_menu.admin = true;
    openConsole(false);
}

void SettingCanvas::openConsole(bool asksPassword)
{
    // Set and announced before the console opens, so that it already finds the right mode.
    m_menu.consoleAsksPassword = asksPassword;
    emit m_menu.focusChanged();
    m_menu.open(screens::adminConsole);
}

} // namespace menu
