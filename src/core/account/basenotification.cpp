/*
 * Shows a desktop reminder every three days, in an endless loop that the next call to SetNotif
 * cancels and replaces.
 */
#include "core/account/basenotification.h"

#include "core/text/fa.h"
#include "platform/content.h"
#include "platform/device/notifications.h"
#include "platform/random.h"

namespace core {

platform::Task<> BaseNotification::SetNotif()
{
    m_scope.cancel();
    const auto massege = platform::loadContent<QStringList>("texts/reminders.json");
    // Picked once, before the loop, so the same text repeats until SetNotif is called again.
    const QString text = Fa::unshaped(m_random.pick(massege));
    for (;;) {
        co_await m_scope.delay(std::chrono::days(3));
        platform::showDesktopNotification("Velqora", text);
    }
}

} // namespace core
