/*
 * Shows a two-button question and runs the caller's action if the player agrees. ShowPopup stores
 * the type and the action, the getters look up the texts by type, and both buttons end in
 * answer().
 */
#include "core/notices/popupcanvas.h"

using namespace platform;

namespace core {

namespace {

struct Wording {
    PopUpType type;
    const char *picture;
    const char *statement;
    const char *confirm;
    const char *cancel;
};

// Searched by type, so the order of rows is free, except that the first also serves types without
// a row.
constexpr Wording wordings[] = {
    {PopUpType::DeleteQuestion, "🗑️", "سوال حذف شود؟", "تایید", "بستن"},
    {PopUpType::CustomQuestionError, "✏️", "حداقل یک سوال به جرئت\nو حقیقت اضافه کنید", "ویرایش", "بستن"},
    {PopUpType::AvatarLock, "🔒", "آواتار قفله!\nبرای باز شدن اشتراک بخرید", "فروشگاه", "بستن"},
    {PopUpType::Pause, "🚪", "میخوای از بازی خارج شی؟", "نه فعلا", "بله"},
    {PopUpType::Coin, "🪙", "سکه کافی نداری! بریم فروشگاه", "فروشگاه", "فعلا نه"},
    {PopUpType::Chat, "💬", "پیام های مجاز شما تمام شده...برو فروشگاه", "فروشگاه", "فعلا نه"},
    {PopUpType::ReportPro, "🚨", "گزارش تخلف\nنام و تصویر پروفایل", "ثبت", "فعلا نه"},
    {PopUpType::ReportClan, "🚨", "گزارش تخلف\nنام کلن و محتوای کلن", "ثبت", "فعلا نه"},
};

const Wording &wordingOf(PopUpType type)
{
    const auto found = std::ranges::find(wordings, type, &Wording::type);
    return found == std::end(wordings) ? wordings[0] : *found;
}

} // namespace

PopUpCanvas::PopUpCanvas(Stage &stage) : Screen(stage, "popup", "Core/notices/PopUpView.qml", Layer::Dialog)
{
}

void PopUpCanvas::ShowPopup(PopUpType type, std::function<void()> action)
{
    m_type = type;
    emit changed();
    show();
    // Stored after show(), since onHidden clears this field.
    currentAction = std::move(action);
}

// In the pause dialog the prominent button is the one that stays in the match.
void PopUpCanvas::confirm()
{
    answer(m_type != PopUpType::Pause);
}

// For Pause this button means yes: it runs the action, while confirm only closes the dialog.
void PopUpCanvas::cancel()
{
    answer(m_type == PopUpType::Pause);
}

QString PopUpCanvas::statement() const
{
    return wordingOf(m_type).statement;
}

QString PopUpCanvas::picture() const
{
    return wordingOf(m_type).picture;
}

QString PopUpCanvas::confirmText() const
{
    return wordingOf(m_type).confirm;
}

QString PopUpCanvas::cancelText() const
{
    return wordingOf(m_type).cancel;
}

void PopUpCanvas::answer(bool agreed)
{
    // Taken out before close(), because hiding clears the field. It runs after close(), so an
    // action that opens another popup doesn't have it closed again.
    const auto action = std::exchange(currentAction, nullptr);
    close();
    if (agreed && action)
        action();
}

} // namespace core
