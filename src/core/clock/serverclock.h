#pragma once

#include "wire/timetext.h"

#include <QObject>

namespace platform {
class Scheduler;
}

namespace core {

/// The server's time as last heard, by which every daily rule goes. The chat hub's client keeps it fresh.
class ServerClock : public QObject
{
    Q_OBJECT

public:
    explicit ServerClock(const platform::Scheduler &device) : m_device(device) {}

    /// Never advanced locally, and empty until the first answer.
    QString NowTime;

    /// The server's time, or nothing until it has been heard.
    std::optional<wire::Time> heard() const { return wire::parseTime(NowTime.trimmed().toStdString()); }

    /// What to stamp into saved state.
    QString NowTimeOrDevice() const;

    /// A time text that does not parse counts as the device's time now.
    wire::Time parse(const QString &timeText) const;
    wire::Time now() const { return parse(NowTime); }
    std::chrono::seconds since(const QString &timeText) const { return now() - parse(timeText); }

    int daysLeftVip() const { return m_daysLeftVip; }
    void setDaysLeftVip(int days);
    bool isVip() const { return m_daysLeftVip > 0; }

signals:
    void vipDaysChanged();

private:
    static constexpr int notComputed = -100;

    const platform::Scheduler &m_device;
    int m_daysLeftVip = notComputed;
};

} // namespace core
