/*
 * Sends a one-time code to a typed number and checks the code that the player enters. Submitting
 * the number runs BtnsendPhone(), which opens the two-minute window; submitting the code runs
 * BtnsendOtp(), which stores the number and emits verified(). Both share m_sending, so neither
 * starts while the other is waiting. With a server on this machine, the message is also looked up
 * in its outbox and shown as a banner.
 */
#include "menu/phone/phoneverification.h"

#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/state/savesystem.h"
#include "platform/device/device.h"
#include "platform/device/outbox.h"
#include "wire/machine.h"
#include "wire/outbox.h"

#include <QFileInfo>
#include <QUrl>

using namespace std::chrono_literals;
using core::Countdown;
using core::Request;
using core::TextEntry;

namespace menu {

namespace {

// An 11-digit number also passes with its leading 0 left off, since 10 characters remain.
constexpr int shortestNumber = 10;
constexpr int shortestCode = 4;
constexpr int longestEntry = 20;
constexpr auto codeWindow = 120s;
constexpr char sendingFailed[] = "خطا در ارسال";

struct CodeRequest {
    QString Mobile;
    WIRE_RECORD(Mobile)
};

struct CodeCheck {
    QString Mobile;
    QString Code;
    QString DeviceId;
    QString Device;
    int AppID = 12;
    WIRE_RECORD(Mobile, Code, DeviceId, Device, AppID)
};

/// Trimmed, and with the digits of a Persian keyboard in ASCII.
QString typedDigits(const TextEntry &entry)
{
    // For the Persian four, digitValue() gives 4, which becomes an ASCII 4. Other characters stay,
    // so a plus sign or an inner space counts towards the length checks.
    QString text = entry.text().trimmed();
    for (QChar &character : text) {
        if (character.isDigit())
            character = QChar('0' + character.digitValue());
    }
    return text;
}

} // namespace

PhoneVerification::PhoneVerification(core::Services &services)
    : m_services(services),
      m_number(services.keyboard, {.maxLength = longestEntry}),
      m_code(services.keyboard, {.maxLength = longestEntry}),
      m_window(services.scheduler, Countdown::Shows::AfterThisSecond),
      m_banner(services),
      m_life(services.scheduler)
{
    connect(&m_number, &TextEntry::submitted, this, [this] { BtnsendPhone(); });
    connect(&m_code, &TextEntry::submitted, this, [this] { BtnsendOtp(); });
    connect(&m_window, &Countdown::changed, this, &PhoneVerification::changed);
    // Once the window has run out, the typed code and the message that brought it are of no more
    // use.
    connect(&m_window, &Countdown::finished, this, [this] {
        m_code.clear();
        m_banner.close();
    });
}

platform::Task<> PhoneVerification::BtnsendPhone()
{
    // Taken before any wait, so the number sent and the number looked up in the outbox are the
    // same, whatever is typed meanwhile.
    const CodeRequest request{typedDigits(m_number)};
    if (m_sending)
        co_return;
    if (request.Mobile.size() < shortestNumber)
        co_return m_services.toast.negative("شماره همراه صحیح نمی باشد", 3s);

    // Raised before the first wait, so a second submit during the outbox lookup already returns
    // early.
    setSending(true);
    const QString outboxFile = co_await m_life(findOutbox());
    const platform::Outbox outbox(outboxFile);
    const bool sent =
        co_await m_life(m_services.api.PostRequest1(Request("Profile/Otp/Request").json(request)));
    // Lowered before the result is looked at, so the player can try again after a failure.
    setSending(false);
    if (!sent)
        co_return m_services.toast.negative(sendingFailed, 3s);

    m_window.start(codeWindow);
    m_services.toast.positive("کد ارسال شد.");
    if (const QString message = outbox.messageTo(request.Mobile); !message.isEmpty())
        m_banner.receive(message);
}

platform::Task<QString> PhoneVerification::findOutbox()
{
    // A local server says where it keeps them, also to a game that did not start it.
    if (!wire::isLoopback(QUrl(m_services.api.Base_URL).host().toStdString()))
        co_return QString();
    const core::Reply reply = co_await m_life(m_services.api.Get(Request("Local/Outbox").anonymous()));
    const QString path = reply.ok() ? reply.text("outbox") : QString();
    // Only an outbox is read, whatever else an answer might name.
    co_return QFileInfo(path).fileName() == QLatin1String(wire::outboxFileName) ? path : QString();
}

platform::Task<> PhoneVerification::BtnsendOtp()
{
    // This copy is both what the server checks and what is stored on success, even if the field
    // changes during the wait.
    const CodeCheck check{typedDigits(m_number), typedDigits(m_code), m_services.save.profile.DeviceId,
                          m_services.device.GetDeviceInfo().joined()};
    if (m_sending)
        co_return;
    if (check.Code.size() < shortestCode)
        co_return m_services.toast.negative("کد نا معتبر می باشد", 3s);

    setSending(true);
    const bool accepted =
        co_await m_life(m_services.api.PostRequest1(Request("Profile/Otp/Verify").json(check)));
    setSending(false);
    if (!accepted)
        co_return m_services.toast.negative(sendingFailed, 3s);

    m_services.server.Mobile = check.Mobile;
    m_services.save.SetProfile();
    m_code.dismiss();
    m_banner.close();
    // Comes last, so listeners find the number stored and the banner closed.
    emit verified();
}

void PhoneVerification::setSending(bool sending)
{
    m_sending = sending;
    emit changed();
}

} // namespace menu
