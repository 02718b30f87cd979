/*
 * Ties one native advert to the visibility of one screen. The stage's signals lead to LoadAdNative
 * and DestroyAdNative, and both emit changed, on which the QML properties depend.
 */
#include "core/adverts/nativeadlistitem.h"

#include "core/ports/adverts.h"
#include "core/ports/ports.h"
#include "core/services.h"
#include "platform/stage/stage.h"

using platform::Stage;

namespace core {

NativeAdListItem::NativeAdListItem(Services &services, const QString &screenId)
    : m_ports(services.ports), m_loading(services.scheduler)
{
    // The stage reports every screen, so the id picks out the one that holds this advert.
    connect(&services.stage, &Stage::screenShown, this, [this, screenId](const QString &id) {
        if (id == screenId)
            LoadAdNative();
    });
    connect(&services.stage, &Stage::screenHidden, this, [this, screenId](const QString &id) {
        if (id == screenId)
            DestroyAdNative();
    });
}

void NativeAdListItem::onClickAd()
{
    // A tap may come when no advert is held, and then nothing is recorded.
    if (m_nativeAd)
        m_ports.adverts->recordClick(*m_nativeAd);
}

platform::Task<> NativeAdListItem::LoadAdNative()
{
    // One that arrived after the screen was hidden has not been seen yet.
    if (isLoaded())
        co_return;
    // Drops a load still under way from an earlier showing, since hiding the screen does not
    // cancel it.
    m_loading.cancel();
    m_nativeAd = co_await m_loading(m_ports.adverts->loadNative());
    emit changed();
}

void NativeAdListItem::DestroyAdNative()
{
    m_nativeAd.reset();
    emit changed();
}

} // namespace core
