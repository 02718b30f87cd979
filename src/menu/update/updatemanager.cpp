/*
 * Once the menu has started, asks the source that fits the store for its newest version and passes
 * the result to present(), which decides whether the dialog appears. With an offer, the dialog
 * leads to the store page; without one, it tells the news of the installed version. Closing the
 * news goes through EndPopup(), which pays a reward once for each change of version. The profile's
 * VersionName remembers the version last rewarded.
 */
#include "menu/update/updatemanager.h"

#include "core/ports/rewards.h"
#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "platform/contentvariant.h"
#include "platform/device/lifecycle.h"
#include "platform/device/links.h"
#include "wire/settings.h"

#include <QLoggingCategory>

using namespace platform;
using core::Market;

namespace menu {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.update")

constexpr int newVersionCoins = 15;
constexpr int newVersionXp = 2;

QString storePage(const wire::Settings &settings, Market market)
{
    return QString::fromStdString(market == Market::Bazaar  ? settings.bazaarUrl
                                  : market == Market::Myket ? settings.myketUrl
                                                            : settings.directUrl);
}

// A configured address wins. Otherwise the path is appended to the server's address, which must
// end with a slash.
QString lookupAddress(const wire::Settings &settings, const QString &server)
{
    if (!settings.storeLookupUrl.empty())
        return QString::fromStdString(settings.storeLookupUrl);
    return server + "v1/content/appstores/myket/" + QString::fromStdString(settings.packageId) + '/';
}

} // namespace

UpdateManager::UpdateManager(core::Services &services, MenuCanvasTransition &menu)
    : Controller(services, "UpdateManager", "Menu/update/UpdateView.qml", Layer::Dialog)
{
    // The profile is looked at when the menu starts, not at construction, and both flags must be
    // set for the check to run.
    connect(&menu, &MenuCanvasTransition::started, this, [this] {
        if (m_profile.hasData && m_profile.TutorialNew)
            UpdateApp();
    });
}

QVariant UpdateManager::news() const
{
    return loadVariant("texts/whats_new.json");
}

void UpdateManager::onUpdateVersionButton()
{
    OpenUrl(storePage(m_services.settings, m_services.api.market));
    m_services.lifecycle.quit();
}

void UpdateManager::getCoin()
{
    close();
    EndPopup();
}

// Going back from the news pays like the button does, while an optional offer closes without a
// reward. A forced offer stays open, and true is returned even then, so the key counts as handled.
bool UpdateManager::onBack()
{
    if (!m_offer)
        getCoin();
    else if (!m_offer->forced)
        close();
    return true;
}

void UpdateManager::UpdateApp()
{
    const Market market = m_services.api.market;
    // Nothing is asked for playstore, so present() is not reached and the news does not appear
    // there either.
    if (market == Market::Myket)
        Updatemyket();
    else if (market != Market::playstore)
        UpdateDirect(market == Market::Bazaar ? "bazaar" : "direct");
}

Task<> UpdateManager::UpdateDirect(QString store)
{
    const core::Reply reply =
        co_await m_life(m_services.api.Post(core::readExtraInfo(core::globalProfileId, store)));
    // An unreadable reply ends the check quietly, without showing the news.
    if (const auto newest = core::entryOf<UpdateInfoRecord>(reply))
        present(CheckUpdate(*newest, installed()));
}

Task<> UpdateManager::Updatemyket()
{
    const QUrl address(lookupAddress(m_services.settings, m_services.api.Base_URL));
    const HttpResponse response = co_await m_life(m_services.http.get(address));
    if (!response.succeeded()) {
        qCInfo(log) << "The store's release list is out of reach:" << response.error;
        co_return;
    }
    // A malformed body becomes an empty list, and value(0) of an empty list gives a release
    // without versions, so both end without a dialog.
    const auto list = fromJsonText<ReleaseList>(QString::fromUtf8(response.body)).value_or(ReleaseList());
    if (const auto versions = list.releases.value(0).versions; !versions.isEmpty())
        present(CheckUpdatestore(versions, installed()));
}

void UpdateManager::present(std::optional<UpdateOffer> offer)
{
    m_offer = std::move(offer);
    emit changed();
    // Without an offer, the dialog opens only while the installed version differs from the one
    // last rewarded.
    if (m_offer || installed() != m_profile.VersionName)
        show();
}

void UpdateManager::EndPopup()
{
    // Stores the installed version and compares the old value in one step. Going from 41 to 42
    // stores 42 and pays; a second call finds 42 and returns, so the reward is not paid twice.
    if (std::exchange(m_profile.VersionName, installed()) == installed())
        return;
    m_ports.rewards->grantCoins(newVersionCoins);
    m_ports.rewards->setXP(newVersionXp);
}

int UpdateManager::installed() const
{
    return m_services.api.GetVersionCode();
}

} // namespace menu
