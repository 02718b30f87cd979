#pragma once

#include <QStringList>

/// The lists of a Solar Hijri birth date, each with a placeholder at position 0.
namespace core::birthdate {

constexpr int yearAt(int position)
{
    return position + 1349;
}

QStringList years();
QStringList months();
QStringList days(int yearPosition, int month);

} // namespace core::birthdate
