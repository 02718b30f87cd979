/*
 * Keeps the local bottle counts in step with a server entry that is read and written whole as
 * JSON. Each operation is chained behind the one before, so two changes can't start from the same
 * counts and overwrite each other. A change reads first when the local copy is not known to be
 * current, and the copy is replaced only once the write is accepted.
 */
#include "core/inventory/bottleinventory.h"

#include "core/account/profilesync.h"
#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/services.h"
#include "core/state/savesystem.h"
#include "wire/capped.h"
#include "wire/errorcodes.h"

using platform::Task;

namespace core {

namespace {

constexpr char entryTitle[] = "inventory";
constexpr int attempts = 3;

std::string keyOf(int id)
{
    return "bo" + std::to_string(id);
}

} // namespace

BottleInventory::BottleInventory(Services &services) : m_services(services), m_scope(services.scheduler) {}

Task<bool> BottleInventory::take(int id, int count)
{
    BottleCounts difference;
    // An id outside 8 to 17 throws from std::array::at here, before anything is queued.
    difference[id] = -count;
    return enqueue(difference);
}

Task<bool> BottleInventory::enqueue(std::optional<BottleCounts> difference)
{
    // The new task gets a copy of the old tail and then becomes the tail that the next call waits
    // for.
    m_last = runAfter(m_last, difference);
    return *m_last;
}

Task<bool> BottleInventory::runAfter(std::optional<Task<bool>> previous,
                                     std::optional<BottleCounts> difference)
{
    // The earlier result is ignored, so a failed operation doesn't stop those behind it.
    if (previous)
        co_await m_scope(*previous);
    // Created only after the wait, so that it sees the counts and m_isCurrent as the previous
    // operation left them.
    const Task<bool> operation = difference ? apply(*difference) : read();
    co_return co_await m_scope(operation);
}

Task<bool> BottleInventory::read()
{
    const Request request = readExtraInfo(m_services.save.profile.profileId, entryTitle).attempts(attempts);
    const Reply reply = co_await m_scope(m_services.api.Post(request));
    const auto entry = wire::parse(reply.text("tblExtraInfo_Json").toStdString());
    // An entry that the server doesn't have is a valid answer too: all counts become 0.
    m_isCurrent = entry || reply.hasCode(wire::code::itemNotFound);
    if (!m_isCurrent)
        co_return false;

    for (int id = BottleCounts::firstId; id <= BottleCounts::lastId; ++id)
        count_bottles[id] = entry ? wire::toInt(wire::member(*entry, keyOf(id))) : 0;
    emit changed();
    co_return true;
}

Task<bool> BottleInventory::apply(BottleCounts difference)
{
    if (!m_isCurrent)
        co_await m_scope(read());
    // A stored inventory that could not be read is never overwritten.
    if (!m_isCurrent && m_services.save.profile.InventorySubmit != 0)
        co_return false;

    // Worked on as a copy, so a refusal halfway leaves the confirmed counts alone.
    BottleCounts counts = count_bottles;
    for (int id = BottleCounts::firstId; id <= BottleCounts::lastId; ++id) {
        counts[id] = wire::cappedSum(counts[id], difference[id]);
        // Taking 3 of 2 bottles gives -1 and refuses the whole change before any request is sent.
        if (difference[id] < 0 && counts[id] < 0)
            co_return false;
    }
    co_return co_await m_scope(Setinventory(counts));
}

Task<bool> BottleInventory::Setinventory(BottleCounts counts)
{
    wire::Json entry;
    for (int id = BottleCounts::firstId; id <= BottleCounts::lastId; ++id)
        entry[keyOf(id)] = counts[id];
    Profile &profile = m_services.save.profile;
    const Request request =
        writeExtraInfo(profile.profileId, entryTitle, QString::fromStdString(wire::dump(entry)))
            .attempts(attempts);
    const Reply reply = co_await m_scope(m_services.api.Post(request));
    // A write without an answer may have taken effect, so the next change reads first.
    m_isCurrent = reply.ok();
    if (!m_isCurrent)
        co_return false;

    count_bottles = counts;
    // Only the first successful write finds 0 here and requests the sync; later ones find 1.
    if (std::exchange(profile.InventorySubmit, 1) == 0)
        m_services.sync.SendRequestOnQuit();
    emit changed();
    co_return true;
}

} // namespace core
