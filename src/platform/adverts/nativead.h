#pragma once

#include "platform/json.h"

#include <QtQml/qqml.h>

namespace platform {

/// The parts of an advert, for the game to lay out itself.
struct NativeAd {
    Q_GADGET
    QML_VALUE_TYPE(nativeAd)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString advertiser MEMBER advertiser)
    Q_PROPERTY(QString callToAction MEMBER callToAction)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    QString id;
    QString headline;
    QString description;
    QString advertiser;
    QString callToAction;
    // Each an emoji or a drawing.
    QString picture;
    QString icon;
    WIRE_RECORD(id, headline, description, advertiser, callToAction, picture, icon)
};

} // namespace platform
