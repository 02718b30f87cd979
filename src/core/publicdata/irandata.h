#pragma once

#include "platform/json.h"

#include <QStringList>

namespace core::IranData {

struct Province {
    QString name;
    QStringList cities;
    WIRE_RECORD(name, cities)
};

/// Position 0 is the placeholder. Profiles store positions, so the order must never change.
const QList<Province> &ProvincesAndCities();

/// A position out of range means entry 0.
const Province &provinceAt(int province);
const QString &cityAt(int province, int city);

} // namespace core::IranData
