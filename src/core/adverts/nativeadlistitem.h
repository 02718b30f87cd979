#pragma once

#include "platform/adverts/nativead.h"
#include "platform/async/scope.h"
#include "platform/provided.h"

namespace core {

struct Ports;
struct Services;

/// A place for a native advert inside a screen, which NativeAdView shows.
class NativeAdListItem : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(platform::NativeAd advert READ advert NOTIFY changed)
    Q_PROPERTY(bool hasHeadline READ hasHeadline NOTIFY changed)
    Q_PROPERTY(bool hasDescription READ hasDescription NOTIFY changed)

public:
    /// Loads an advert whenever that screen is shown, and drops it when the screen hides.
    NativeAdListItem(Services &services, const QString &screenId);

    bool isLoaded() const { return m_nativeAd.has_value(); }
    platform::NativeAd advert() const { return m_nativeAd.value_or(platform::NativeAd()); }
    bool hasHeadline() const { return advert().headline.trimmed().size() > 1; }
    bool hasDescription() const { return advert().description.trimmed().size() > 2; }

    Q_INVOKABLE void onClickAd();

signals:
    void changed();

private:
    platform::Task<> LoadAdNative();
    void DestroyAdNative();

    const Ports &m_ports;
    std::optional<platform::NativeAd> m_nativeAd;
    platform::Scope m_loading;
};

} // namespace core
