/*
 * Runs the on-screen keyboard by editing the text of whichever entry is bound. Edits go through
 * the entry's setText, which applies its limits. Hiding the keyboard unbinds the entry, and a
 * change of entry also leaves the emoji page. The palette choice is kept in the profile, not here.
 */
#include "core/keyboard/keysmanger.h"

#include "core/notices/toastcanvas.h"
#include "core/sound/audiomanager.h"
#include "core/state/savesystem.h"

#include <QTextBoundaryFinder>

using namespace platform;

namespace core {

namespace {

// The text must not be empty, as back() is read. In "ab<sprite=3>" the tag starts at 2 and its '>'
// is the last character, so the result is 2 and "ab" remains.
qsizetype startOfLastUnit(const QString &text)
{
    const qsizetype tag = text.lastIndexOf("<sprite=");
    if (tag >= 0 && text.indexOf('>', tag) == text.size() - 1)
        return tag;
    // A joiner or a vowel sign was typed by itself, so it is deleted by itself.
    if (text.back().unicode() <= 0x200D)
        return text.size() - 1;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    return characters.toPreviousBoundary();
}

} // namespace

KeysManger::KeysManger(Stage &stage, SaveSystem &save, AudioManager &audio, ToastCanvas &toast)
    : Screen(stage, "keyboard", "Core/keyboard/KeyboardView.qml", Layer::Keyboard),
      m_save(save),
      m_audio(audio),
      m_toast(toast)
{
    // click_pallete emits no paletteChanged itself; the view hears of it through this relay.
    connect(&save, &SaveSystem::profileChanged, this, &KeysManger::paletteChanged);
}

int KeysManger::palette() const
{
    const int stored = m_save.profile.palletKeyboard;
    // A stored number outside 0 to 7 reads as 0, so click_pallete moves on from there; after 7 it
    // returns to 0.
    return stored >= 0 && stored < paletteCount ? stored : 0;
}

void KeysManger::bind(TextEntry &entry)
{
    show();
    setBinding(&entry);
}

// A selected entry's destructor comes through here, which clears the pointer before the entry is
// gone.
void KeysManger::btnclose()
{
    setBinding(nullptr);
    close();
}

void KeysManger::appendCharcter(const QString &text)
{
    m_audio.KeyboardButton();
    if (m_textSelect)
        m_textSelect->setText(m_textSelect->text() + text);
}

void KeysManger::deleteCharcter()
{
    if (!m_textSelect || m_textSelect->text().isEmpty())
        return;
    m_audio.KeyboardButton();
    m_textSelect->setText(m_textSelect->text().left(startOfLastUnit(m_textSelect->text())));
}

void KeysManger::click_pallete()
{
    m_save.profile.palletKeyboard = (palette() + 1) % paletteCount;
    m_save.SetProfile();
}

void KeysManger::setEmoji()
{
    if (!m_textSelect || !m_textSelect->options().allowsEmoji)
        return m_toast.negative("این ویژگی در چت فعال می باشد");
    enable_emoji = !enable_emoji;
    emit emojiPageChanged();
}

void KeysManger::setBinding(TextEntry *entry)
{
    // Swapped before the signals, so that isSelected already gives the new answer to whoever
    // listens.
    TextEntry *before = std::exchange(m_textSelect, entry);
    if (before == entry)
        return;
    enable_emoji = false;
    emit emojiPageChanged();
    emit bindingChanged();
    for (TextEntry *affected : {before, entry}) {
        if (affected)
            emit affected->selectedChanged();
    }
}

} // namespace core
