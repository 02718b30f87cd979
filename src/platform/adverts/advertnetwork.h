#pragma once

#include "platform/adverts/nativead.h"
#include "platform/async/task.h"

#include <QObject>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// An advertising network. It holds at most one advert of each format, and reports on the main thread.
class AdvertNetwork : public QObject
{
    Q_OBJECT

public:
    /// Does nothing while an advert of that format is held or on its way.
    virtual void load(AdFormat format) = 0;
    /// Drops the advert that is held or on its way.
    virtual void release(AdFormat format) = 0;
    virtual bool isReady(AdFormat format) const = 0;

    /// A full-screen advert is used up by being shown; a banner is not.
    virtual void show(AdFormat format) = 0;
    virtual void hideBanner() = 0;

    /// Nothing when the network has none.
    virtual Task<std::optional<NativeAd>> loadNative() = 0;
    virtual void recordClick(const NativeAd &advert) = 0;

signals:
    /// A rewarded advert was watched to its end. Comes before closed().
    void rewarded();
    void closed(platform::AdFormat format);
    void showFailed(platform::AdFormat format);
};

} // namespace platform
