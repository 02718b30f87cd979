#pragma once

#include "wire/json.h"

#include <QString>

namespace platform {

/// The few values kept outside the save file. Keys are case-sensitive, and a change is written at once.
class Preferences
{
public:
    explicit Preferences(const QString &dataDirectory);

    bool contains(const QString &key) const;
    QString text(const QString &key) const;
    int number(const QString &key, int fallback = 0) const;

    void setText(const QString &key, const QString &value);
    void setNumber(const QString &key, int value);
    void remove(const QString &key);

private:
    void store(const QString &key, wire::Json value);

    QString m_path;
    wire::Json m_values;
};

} // namespace platform
