/*
 * Ties the banner to one screen by acting on the stage's shown and hidden signals only when the id
 * matches.
 */
#pragma once

#include "core/ports/adverts.h"
#include "platform/stage/stage.h"

namespace economy {

/// Keeps the banner up while one screen is shown.
class statusAds : public QObject
{
public:
    statusAds(const platform::Stage &stage, core::Adverts &adverts, const QString &screenId)
    {
        // Both handlers keep a reference to adverts, which must outlive this object; destroying
        // this object ends the connections.
        connect(&stage, &platform::Stage::screenShown, this, [&adverts, screenId](const QString &id) {
            if (id == screenId)
                adverts.ShowBannerAd();
        });
        connect(&stage, &platform::Stage::screenHidden, this, [&adverts, screenId](const QString &id) {
            if (id == screenId)
                adverts.HideBannerAd();
        });
    }
};

} // namespace economy
