/*
 * Handles the invite code and the sending of coins and gifts. The code field is shared: pasting
 * fills it, and both ways of sending read the recipient's code from it. The sending itself is left
 * to m_sender and the sharing to m_share.
 */
#include "profile/transfers/transferform.h"

#include "core/notices/toastcanvas.h"
#include "menu/menucanvastransition.h"
#include "platform/device/device.h"
#include "profile/gifts/giftkinds.h"
#include "profile/screenids.h"

using namespace std::chrono_literals;

namespace profile {

namespace {

// Level 2 is refused and level 3 passes.
constexpr int minSenderLevel = 3;
constexpr int maxTypedLength = 20;
constexpr char fallbackCode[] = "CJW51";

} // namespace

TransferForm::TransferForm(core::Services &services, menu::MenuCanvasTransition &menu)
    : Subcontroller(services, menu),
      m_code(services.keyboard, {.maxLength = maxTypedLength}),
      m_sender(services),
      m_share(services, screens::shareInvite)
{
    connect(&m_code, &core::TextEntry::submitted, this, &TransferForm::sendCoin);
}

void TransferForm::reset()
{
    // Only the amount is reset here; the code field keeps its text.
    m_sender.resetAmount();
    emit changed();
}

bool TransferForm::isSuperAdmin() const
{
    return m_menu.superAdmin;
}

QVariantList TransferForm::giftKinds() const
{
    // Each kind sits at the position equal to its number, which lets senddatausers() turn an index
    // from QML straight into a TransferKind. Reordering or filtering this list would break that.
    QVariantList kinds;
    for (int kind = 0; kind < wire::transferKindCount; ++kind)
        kinds << QVariantMap{{"label", giftLabel(kind)}, {"picture", giftPicture(kind)}};
    return kinds;
}

void TransferForm::sendCoin()
{
    // Checked before m_sender is involved; the player gets a message and the page about levels
    // instead.
    if (m_profile.Level < minSenderLevel) {
        m_services.toast.negative("تا سطح ۳ نرسی، این بخش قفل میمونه.", 3s);
        return m_menu.OpenActivityUser(menu::pages::levelTooLow);
    }
    m_sender.sendCoins(m_code.text());
}

void TransferForm::senddatausers(int index)
{
    m_sender.sendAsAdministrator(m_code.text(), wire::TransferKind(index));
}

void TransferForm::onCopyInviteButton()
{
    platform::setClipboardText(inviteCode());
    m_services.toast.positive("کد دعوت کپی شد", 1s);
}

void TransferForm::onPasteInvite()
{
    const QString text = platform::getClipboardText().trimmed();
    // A clipboard with nothing but spaces counts as empty after trimming, and the field keeps what
    // was typed.
    if (text.isEmpty())
        return m_services.toast.positive("کلیپبورد خالی یا نامعتبر است", 1s);
    m_code.setText(text);
}

void TransferForm::shareInviteContent()
{
    const QString invitation = "چقدر جرعت داری؟\n"
                               "داداش/آجی این اپو نصب کن با کد من بیا،\n"
                               "من سکه میگیرم، تو هم جایزه میگیری، دو سر برده! 😄\n"
                               "%1: کد دعوت\n\n\n"
                               "نصبش کن بیا باهم بچرخیم 😁";
    // A blank invite code is replaced, so the invitation never goes out without one.
    const QString code = inviteCode().trimmed().isEmpty() ? fallbackCode : inviteCode();
    // The footer is added after arg() has run, so a percent sign in it is not taken for a
    // placeholder.
    m_share.share("ارسال کد دعوت به بازی", invitation.arg(code) + m_share.downloadFooter());
}

} // namespace profile
