/*
 * Serves adverts from one shared list in the role of a network. load() holds the next advert for a
 * format, and showing a full-screen one uses it up, while a banner stays held and can be shown
 * again. All local networks share the rotation and the screens, so one network's full-screen
 * advert blocks another's.
 */
#include "economy/adverts/local/localadvertnetwork.h"

#include "platform/content.h"

using platform::AdFormat;
using platform::NativeAd;

namespace economy {

LocalAdverts::LocalAdverts(core::Services &gameServices)
    : services(gameServices),
      fullScreen(services),
      banner(services, "bannerAdvert", "Economy/adverts/local/BannerAdvertView.qml", platform::Layer::Banner),
      m_adverts(platform::loadContent<QList<NativeAd>>("texts/adverts.json"))
{
}

NativeAd LocalAdverts::next()
{
    // Steps before reading: with three adverts the order is 1, 2, 0. The list must not be empty,
    // or this divides by zero.
    m_turn = (m_turn + 1) % int(m_adverts.size());
    return m_adverts[m_turn];
}

LocalAdvertNetwork::LocalAdvertNetwork(LocalAdverts &adverts)
    : m_adverts(adverts), m_life(adverts.services.scheduler)
{
}

void LocalAdvertNetwork::load(AdFormat format)
{
    if (!isReady(format))
        m_held[format] = m_adverts.next();
}

void LocalAdvertNetwork::release(AdFormat format)
{
    m_held.remove(format);
}

void LocalAdvertNetwork::show(AdFormat format)
{
    // A second play() would replace the promise that the first caller still awaits.
    if (!isReady(format) || (format != AdFormat::Banner && m_adverts.fullScreen.isShown()))
        emit showFailed(format);
    else if (format == AdFormat::Banner)
        m_adverts.banner.present(m_held[format]);
    else
        play(format);
}

platform::Task<std::optional<NativeAd>> LocalAdvertNetwork::loadNative()
{
    co_return m_adverts.next();
}

void LocalAdvertNetwork::recordClick(const NativeAd &advert)
{
    openAdvertLink(m_adverts.services, advert);
}

platform::Task<> LocalAdvertNetwork::play(AdFormat format)
{
    // Taken out before the wait, so isReady() is false meanwhile and a load() can stock the next
    // advert.
    const NativeAd advert = m_held.take(format);
    const bool watched = co_await m_life(m_adverts.fullScreen.play(advert, format));
    if (watched && format == AdFormat::Rewarded)
        emit rewarded();
    // Sent after rewarded, and also when the advert was closed early.
    emit closed(format);
}

} // namespace economy
