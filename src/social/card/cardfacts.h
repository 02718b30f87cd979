#pragma once

#include "core/publicdata/publicprofiledata.h"
#include "core/text/chatfilter.h"

#include <QQmlEngine>

namespace social {

/// A player's public data as the card words it.
struct CardFacts {
    Q_GADGET
    QML_VALUE_TYPE(cardFacts)
    Q_PROPERTY(QString age MEMBER age)
    Q_PROPERTY(QString gender MEMBER gender)
    Q_PROPERTY(QString city MEMBER city)
    Q_PROPERTY(QString job MEMBER job)
    Q_PROPERTY(QString education MEMBER education)
    Q_PROPERTY(QString relationship MEMBER relationship)
    Q_PROPERTY(QString info MEMBER info)

public:
    QString age;
    QString gender;
    QString city;
    QString job;
    QString education;
    QString relationship;
    QString info;
};

/// Another game may have written anything in any of them, so each is masked with `filter`.
CardFacts factsOf(const core::PublicProfileData &data, const core::ChatFilter &filter);

/// Empty for a tier without a badge.
QString badgeCaption(int supporterTier);

} // namespace social
