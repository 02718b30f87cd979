#pragma once

#include "economy/adverts/local/localadvert.h"

namespace economy {

/// The adverts and the screens that all local networks share.
struct LocalAdverts {
    explicit LocalAdverts(core::Services &services);

    /// They take turns.
    platform::NativeAd next();

    core::Services &services;
    FullScreenAdvert fullScreen;
    LocalAdvert banner;

private:
    QList<platform::NativeAd> m_adverts;
    int m_turn = 0;
};

/// A network that needs no outside service: it advertises the maker's own pages.
class LocalAdvertNetwork : public platform::AdvertNetwork
{
public:
    explicit LocalAdvertNetwork(LocalAdverts &adverts);

    void load(platform::AdFormat format) override;
    void release(platform::AdFormat format) override;
    bool isReady(platform::AdFormat format) const override { return m_held.contains(format); }
    void show(platform::AdFormat format) override;
    void hideBanner() override { m_adverts.banner.hide(); }
    platform::Task<std::optional<platform::NativeAd>> loadNative() override;
    void recordClick(const platform::NativeAd &advert) override;

private:
    platform::Task<> play(platform::AdFormat format);

    LocalAdverts &m_adverts;
    QMap<platform::AdFormat, platform::NativeAd> m_held;
    platform::Scope m_life;
};

} // namespace economy
