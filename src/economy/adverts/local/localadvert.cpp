#include "economy/adverts/local/localadvert.h"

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
    openAdvertLink(m_services.settings, m_advert);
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
    m_format = format;
    m_watched = {};
    m_countdown.start(std::chrono::seconds(length()));
    present(advert);
    return m_watched.task();
}

void FullScreenAdvert::dismiss()
{
    const bool watched = !m_countdown.isRunning();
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

void openAdvertLink(const wire::Settings &settings, const platform::NativeAd &advert)
{
    const QHash<QString, std::string> links{{"channel", settings.telegramUrl},
                                            {"games", settings.bazaarDeveloperUrl},
                                            {"download", settings.directUrl}};
    platform::OpenUrl(QString::fromStdString(links.value(advert.id)));
}

} // namespace economy
