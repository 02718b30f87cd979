/*
 * Raises the plus balance locally, keeps each increase in a list and posts it until the server has
 * answered. m_unsent refers to the save system's own list, so every change to it reaches the file
 * with the next Save. Increases left from earlier are posted again one by one, and the server's
 * balance is taken over only when no local increase could be missing from it.
 */
#include "economy/rewards/plusoutbox.h"

#include "core/account/profilerecord.h"
#include "core/notices/credit.h"
#include "core/rest/apimanager.h"
#include "core/services.h"
#include "wire/capped.h"
#include "wire/errorcodes.h"
#include "wire/timetext.h"

#include <QLoggingCategory>
#include <QUuid>

using core::PlusIncrease;
using core::Reply;
using core::Request;

namespace economy {

namespace {

Q_LOGGING_CATEGORY(log, "velqora.plus")

struct PlusIncreaseBody {
    int PlusAmount = 0;
    QString Token;
    int tblProfile_ID = 0;
    QString GUID;
    std::string timestamp;
    WIRE_RECORD(PlusAmount, Token, tblProfile_ID, GUID, timestamp)
};

} // namespace

PlusOutbox::PlusOutbox(core::Services &services)
    : m_services(services), m_unsent(services.save.unsentPlus), m_life(services.scheduler)
{
}

int PlusOutbox::IncreasePluse(int amount)
{
    // Only the part that fitted is recorded and posted, not the amount asked for.
    const int credited = wire::credit(m_services.server.Plus, amount);
    if (credited <= 0)
        return 0;
    const PlusIncrease increase{m_services.save.profile.profileId, credited,
                                QUuid::createUuid().toString(QUuid::WithoutBraces)};
    // Lets readBalance notice an increase made during its request, even one that has already been
    // answered and removed from the list.
    ++m_increases;
    m_unsent.append(increase);
    // Saved before sending, so that a quit during the request leaves the increase for
    // sendLeftovers.
    m_services.save.Save();
    send(increase);
    return credited;
}

platform::Task<> PlusOutbox::sendLeftovers()
{
    const int ownId = m_services.save.profile.profileId;
    // send uses the current profile's Token, so increases recorded under another profile are
    // dropped.
    m_unsent.removeIf([ownId](const PlusIncrease &increase) { return increase.profileId != ownId; });
    // A copy, because send removes entries from m_unsent while this loop is suspended.
    const QList<PlusIncrease> leftovers = m_unsent;
    if (leftovers.isEmpty())
        co_return;
    for (const PlusIncrease &increase : leftovers)
        co_await m_life(send(increase));

    // Only the server knows which of them it had counted before the sign-in.
    co_await m_life(readBalance());
}

platform::Task<> PlusOutbox::readBalance()
{
    const int increasesBefore = m_increases;
    const Reply reply = co_await m_life(m_services.api.Get(Request("Profile/GetInfo")));
    const auto record = reply.as<core::ProfileRecord>();
    // A reply asked for before an increase may lack it, and taking it would make the shown balance
    // fall back.
    if (record.isValid() && m_increases == increasesBefore && m_unsent.isEmpty()) {
        m_services.server.Plus = record.tblProfile_Plus;
        m_services.save.SetProfile();
    }
}

platform::Task<> PlusOutbox::send(PlusIncrease increase)
{
    // The timestamp is new for each send, while the GUID stays the one stored with the increase.
    const PlusIncreaseBody body{increase.amount, m_services.save.profile.Token, increase.profileId,
                                increase.guid, wire::formatTimestamp(m_services.scheduler.now())};
    const Reply reply = co_await m_life(m_services.api.Post(Request("Profile/IncreasePlus")
                                                                .json(body)
                                                                .signedWith(core::Envelope::RegistrationToken)
                                                                .attempts(3)));
    if (!reply.ok())
        qCInfo(log) << "A plus increase was not accepted:" << reply.text("errorCode");
    // A refusal also settles the increase. Without a reply, or with the serverError code, it stays
    // listed for a later sendLeftovers.
    if (reply && !reply.hasCode(wire::code::serverError)) {
        // Found by GUID, since the list may have changed during the wait.
        m_unsent.removeIf([&](const PlusIncrease &unsent) { return unsent.guid == increase.guid; });
        m_services.save.Save();
    }
    // The server's balance was fuller than ours, and it dropped what did not fit.
    if (core::tellIfDropped(m_services.toast, reply)) {
        // With other increases still unsent, the server's figure would not include them.
        if (m_unsent.isEmpty()) {
            m_services.server.Plus = reply.number("tblProfile_Plus");
            m_services.save.SetProfile();
        }
    }
}

} // namespace economy
