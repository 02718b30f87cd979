#pragma once

#include "platform/async/scope.h"

#include <QString>

namespace core {

struct Profile;
struct Services;

/// Mirrors what the player has unlocked to the server, where other players and a new device can find it.
class Entitlements
{
public:
    explicit Entitlements(Services &services);

    // Each sends nothing while the player lacks its flag.
    void InsetVip();
    void InsetHami();
    void InsetremoveAds();
    void InsertSticker();

    /// Takes over the flags that the server holds. It never clears or lowers one.
    platform::Task<> GetdataHamiAdsSticker();

private:
    void write(const QString &title, const QString &json);
    platform::Task<int> readType(QString title);

    Services &m_services;
    Profile &m_profile;
    platform::Scope m_reading;
};

} // namespace core
