/*
 * Tells the player by toast what became of a free reward, whether it was credited here or by the
 * server.
 */
#include "core/notices/credit.h"

#include "core/notices/messages.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/request.h"
#include "ui/text/labeltext.h"
#include "wire/capped.h"
#include "wire/errorcodes.h"

namespace core {

void tellCredited(ToastCanvas &toast, int credited, const QString &note)
{
    if (credited > 0)
        toast.colored(note.arg(ui::grouped(credited)));
    else
        toast.negative(messages::noRoom);
}

bool tellIfDropped(ToastCanvas &toast, const Reply &reply)
{
    const bool dropped = reply.hasCode(wire::code::enoughExist);
    if (dropped)
        toast.negative(messages::noRoom);
    return dropped;
}

int creditAndTell(ToastCanvas &toast, int &total, int amount, const QString &note)
{
    // The toast names what was added, not what was offered: with room for 30 of 50, it says 30.
    const int credited = wire::credit(total, amount);
    tellCredited(toast, credited, note);
    return credited;
}

} // namespace core
