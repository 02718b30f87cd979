/*
 * Lets GoogleTest print a QString as readable quoted text in its messages.
 */
#pragma once

#include <QString>

#include <gmock/gmock.h>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
