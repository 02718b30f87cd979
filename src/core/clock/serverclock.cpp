/*
 * Turns the server's last time text into usable values, with the device's local time as the
 * fallback, and announces changes in the remaining VIP days.
 */
#include "core/clock/serverclock.h"

#include "platform/async/scheduler.h"

namespace core {

QString ServerClock::NowTimeOrDevice() const
{
    if (!NowTime.trimmed().isEmpty())
        return NowTime;
    return QString::fromStdString(wire::formatTime(wire::localTime(m_device.now())));
}

wire::Time ServerClock::parse(const QString &timeText) const
{
    return wire::parseTime(timeText.toStdString()).value_or(wire::localTime(m_device.now()));
}

void ServerClock::setDaysLeftVip(int days)
{
    // The count starts at -100, so even a first result of 0 is announced.
    if (std::exchange(m_daysLeftVip, days) != days)
        emit vipDaysChanged();
}

} // namespace core
