/*
 * Presents local adverts and reports how a full-screen one ended. play() starts the countdown and
 * returns a task that stays open until dismiss() resolves it with whether the time had run out.
 * The back action takes the same route, so both ways of closing obey one rule.
 */
#include "economy/adverts/local/localadvert.h"

#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/services.h"
#include "platform/device/links.h"
#include "wire/settings.h"

namespace economy {

namespace {

constexpr int interstitialSeconds = 3;
constexpr int rewardedSeconds = 10;

} // namespace

void LocalAdvert::present(const platform::NativeAd &advert)
{
    m_advert = advert;
    emit advertChanged();
    show();
}

void LocalAdvert::followLink()
{
    openAdvertLink(m_services, m_advert);
}

FullScreenAdvert::FullScreenAdvert(core::Services &services)
    : LocalAdvert(services, "fullScreenAdvert", "Economy/adverts/local/FullScreenAdvertView.qml",
                  platform::Layer::Advert),
      m_countdown(services.scheduler)
{
}

int FullScreenAdvert::length() const
{
    return isRewarded() ? rewardedSeconds : interstitialSeconds;
}

platform::Task<bool> FullScreenAdvert::play(const platform::NativeAd &advert, platform::AdFormat format)
{
    // Format, promise and countdown are set before present(), because advertChanged also tells the
    // view to read rewarded and length again.
    m_format = format;
    m_watched = {};
    m_countdown.start(std::chrono::seconds(length()));
    present(advert);
    return m_watched.task();
}

void FullScreenAdvert::dismiss()
{
    // Read before stop() below, which would make an unfinished countdown look finished.
    const bool watched = !m_countdown.isRunning();
    // After 2 of its 3 seconds an interstitial ignores the call; a rewarded advert closed after 4
    // of 10 resolves to false.
    if (!watched && !isRewarded())
        return;
    hide();
    m_countdown.stop();
    m_watched.resolve(watched);
}

bool FullScreenAdvert::onBack()
{
    dismiss();
    return true;
}

void openAdvertLink(core::Services &services, const platform::NativeAd &advert)
{
    const wire::Settings &settings = services.settings;
    const QHash<QString, std::string> links{{"channel", settings.telegramUrl},
                                            {"games", settings.bazaarDeveloperUrl},
                                            {"download", settings.directUrl}};
    if (!platform::OpenUrl(QString::fromStdString(links.value(advert.id))))
        services.toast.negative(core::messages::linkRefused);
}

} // namespace economy
