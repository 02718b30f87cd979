#pragma once

#include "platform/json.h"

#include <QStringList>

namespace core {

inline constexpr char publicDataTitle[] = "PublicDataUsers";

/// What a player publishes. Names and captions are stored as Fa::faConvert shapes them, and shown through
/// Fa::toLogical. Year and day are plain digits, the month is a number or a shaped name, `Info` is as typed.
struct PublicProfileData {
    QString Gender;
    QString Job;
    QString Education;
    QString Relationship;
    QString Province;
    QString City;
    QString Age_Year;
    QString Age_Month;
    QString Age_Day;
    QString Info;
    WIRE_RECORD(Gender, Job, Education, Relationship, Province, City, Age_Year, Age_Month, Age_Day, Info)
};

/// The captions of the four option lists as logical text, each with a placeholder at position 0.
struct ProfileOptions {
    QStringList Gender;
    QStringList Job;
    QStringList Education;
    QStringList Relationship;
    WIRE_RECORD(Gender, Job, Education, Relationship)
};

const ProfileOptions &profileOptions();

} // namespace core
