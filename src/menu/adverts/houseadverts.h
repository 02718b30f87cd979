#pragma once

#include "platform/async/scope.h"
#include "platform/json.h"

namespace core {
struct Services;
}

namespace menu {

struct Ads {
    QString id;
    QString title;
    QString dec;
    QString cafebazaar;
    QString myket;
    QString rate;
    int show = 0;
    QString icon;
    QString banner;
    WIRE_RECORD(id, title, dec, cafebazaar, myket, rate, show, icon, banner)
};

/// The adverts that the server lists, less those whose link the player has opened.
class HouseAdverts
{
public:
    explicit HouseAdverts(core::Services &services);

    QList<Ads> AdsList;

    platform::Task<> DataAds();
    void markOpened(const Ads &advert);

private:
    core::Services &m_services;
    platform::Scope m_loading;
};

} // namespace menu
