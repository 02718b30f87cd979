#pragma once

#include "core/clock/countdown.h"
#include "core/controller.h"
#include "platform/adverts/advertnetwork.h"

namespace economy {

/// A screen that shows one advert of the local network: as it stands, the banner.
class LocalAdvert : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(platform::NativeAd advert READ advert NOTIFY advertChanged)

public:
    using Controller::Controller;

    const platform::NativeAd &advert() const { return m_advert; }
    void present(const platform::NativeAd &advert);

    /// Opens the page that the advert is for.
    Q_INVOKABLE void followLink();

signals:
    void advertChanged();

private:
    platform::NativeAd m_advert;
};

/// An interstitial can be closed once its time is up. A rewarded advert can always be closed, but has then
/// not been watched.
class FullScreenAdvert : public economy::LocalAdvert
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool rewarded READ isRewarded NOTIFY advertChanged)
    Q_PROPERTY(int length READ length NOTIFY advertChanged)
    Q_PROPERTY(core::Countdown *countdown READ countdown CONSTANT)

public:
    explicit FullScreenAdvert(core::Services &services);

    bool isRewarded() const { return m_format == platform::AdFormat::Rewarded; }
    /// In seconds.
    int length() const;
    core::Countdown *countdown() { return &m_countdown; }

    /// Ends when the player closes it, and yields whether it had run to its end.
    platform::Task<bool> play(const platform::NativeAd &advert, platform::AdFormat format);

    Q_INVOKABLE void dismiss();

private:
    bool onBack() override;

    platform::AdFormat m_format = platform::AdFormat::Interstitial;
    core::Countdown m_countdown;
    platform::Promise<bool> m_watched;
};

/// Opens the page that one of the local network's adverts is for, or tells the player that it cannot.
void openAdvertLink(core::Services &services, const platform::NativeAd &advert);

} // namespace economy
