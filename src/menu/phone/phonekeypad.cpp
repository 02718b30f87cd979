/*
 * Builds up a phone number key by key and sends it to the server. Edits from the keys go through
 * setText(), which tells QML, while the stored number changes only after the server has accepted
 * the update.
 */
#include "menu/phone/phonekeypad.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "core/state/savesystem.h"
#include "menu/home/panelids.h"

namespace menu {

namespace {

constexpr int fewestDigits = 8;
constexpr int mostDigits = 13;

struct MobileUpdate {
    int tblProfile_AppID = 0;
    QString tblProfile_Mobile;
    WIRE_RECORD(tblProfile_AppID, tblProfile_Mobile)
};

} // namespace

PhoneKeypad::PhoneKeypad(core::Services &services)
    : Controller(services, screens::phoneKeypad, "Menu/phone/KeypadView.qml")
{
}

QString PhoneKeypad::storedNumber() const
{
    return m_services.server.Mobile;
}

void PhoneKeypad::clicknumber(int digit)
{
    // Checked before the digit is added: with 12 digits one more fits, with 13 the key does
    // nothing.
    if (currentText.size() < mostDigits)
        setText(currentText + QString::number(digit));
}

void PhoneKeypad::setText(const QString &text)
{
    currentText = text;
    emit changed();
}

platform::Task<> PhoneKeypad::submit()
{
    if (currentText.size() < fewestDigits)
        co_return m_services.toast.negative("شماره تلفن باید بیشتر از 7 رقم باشد");

    const auto busy = m_services.busy.hold();
    // Copied before the wait, so keys pressed meanwhile do not change which number is stored
    // below.
    const MobileUpdate update{m_services.api.AppId, currentText};
    const core::Reply reply = co_await m_life(m_services.api.Put(
        core::Request("Profile/Update").json(update).signedWith(core::Envelope::AccountToken)));
    if (!reply.ok())
        co_return m_services.toast.serverError();
    m_services.server.Mobile = update.tblProfile_Mobile;
    emit changed();
    m_services.toast.positive("ثبت شماره با موفقیت انجام شد");
}

} // namespace menu
