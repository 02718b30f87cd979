/*
 * Edits the chat fields of the player's profile in memory and emits changed after each edit, so
 * that the controls and the sample message are read again. The setters do not save; that happens
 * when the page is hidden. Stored indexes and sizes are brought into range as they are read, so a
 * getter can differ from the raw field.
 */
#include "chat/appearance/settingchatcontroller.h"

#include "chat/sending/messagesender.h"
#include "core/account/profilesync.h"
#include "core/clock/serverclock.h"
#include "core/state/savesystem.h"
#include "menu/menucanvastransition.h"
#include "menu/screenids.h"

namespace chat {

namespace {

int indexOrFirst(int index, qsizetype count)
{
    // With a count of 5, an index of 4 is kept, while 5 or -1 gives 0. An empty list gives 0 too.
    return index >= 0 && index < count ? index : 0;
}

} // namespace

SettingChatController::SettingChatController(const RoomContext &room, const MessageSender &sender)
    : Controller(room.services, menu::screens::chatSettings, "Chat/appearance/ChatSettingsView.qml"),
      m_menu(room.menu),
      m_sender(sender)
{
}

int SettingChatController::background() const
{
    return indexOrFirst(m_profile.ChatBackground, catalogue().backgrounds.size());
}

int SettingChatController::effect() const
{
    return indexOrFirst(m_profile.ChatEffectProfile, catalogue().effects.size());
}

QColor SettingChatController::textColor() const
{
    return sample().textColor;
}

int SettingChatController::sizefont() const
{
    return chosenSizefont(m_profile);
}

bool SettingChatController::announcesEntry() const
{
    // The profile stores the opposite of what the switch shows: a false flag means that entry is
    // announced. NotifChat below is inverted in the same way.
    return !m_profile.EnterHamiChat;
}

bool SettingChatController::receivesNotices() const
{
    return !m_profile.NotifChat;
}

MessageLook SettingChatController::sample() const
{
    core::Chat record = m_sender.ownRecord();
    record.massage = "سلام! این‌جوری خوبه؟";
    // Goes through the same function that builds a look from any record, so the sample follows the
    // same rules for colour, size and filtering.
    return lookOf(record, record.pic, m_profile, m_menu.chatFilter);
}

void SettingChatController::colorChanged(const QColor &color)
{
    // Stored without the leading # and without alpha: #1a2b3c becomes 1A2B3C. chosenTextColor puts
    // the # back.
    m_profile.ChatColorText = color.name(QColor::HexRgb).mid(1).toUpper();
    emit changed();
}

void SettingChatController::setBackground(int index)
{
    m_profile.ChatBackground = index;
    emit changed();
}

void SettingChatController::setEffectProf(int index)
{
    // Any one of the three is enough. Otherwise the VIP page opens, the stored effect stays and
    // changed is not emitted.
    if (m_profile.TypeVip == 0 && m_profile.Donate == 0 && !m_services.clock.isVip())
        return m_menu.OpenActivityUser(menu::pages::needsVip);
    m_profile.ChatEffectProfile = index;
    emit changed();
}

void SettingChatController::changeSizefont(bool up)
{
    // Steps from the effective size, not the raw field, so an unset size moves from the default.
    // At either limit a further step changes nothing.
    m_profile.ChatSizefont = std::clamp(sizefont() + (up ? 1 : -1), minSizefont, maxSizefont);
    emit changed();
}

void SettingChatController::clickEnterhami()
{
    m_profile.EnterHamiChat = !m_profile.EnterHamiChat;
    emit changed();
}

void SettingChatController::clickNotif()
{
    m_profile.NotifChat = !m_profile.NotifChat;
    emit changed();
}

void SettingChatController::onShown()
{
    // A blank colour becomes black once the page has been opened, whereas lookOf draws a blank one
    // in its own ink colour.
    if (m_profile.ChatColorText.trimmed().isEmpty())
        m_profile.ChatColorText = "000000";
    emit changed();
}

void SettingChatController::onHidden()
{
    m_services.save.SetProfile();
    m_services.sync.SendRequestOnQuit();
}

} // namespace chat
