#pragma once

#include "core/keyboard/textentry.h"
#include "platform/stage/screen.h"

namespace core {

class AudioManager;
class SaveSystem;
class ToastCanvas;

/// The on-screen keyboard. It has no text of its own: it types into the entry that is bound.
class KeysManger : public platform::Screen
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(core::TextEntry *textSelect READ textSelect NOTIFY bindingChanged)
    Q_PROPERTY(int palette READ palette NOTIFY paletteChanged)
    Q_PROPERTY(bool emojiPage MEMBER enable_emoji NOTIFY emojiPageChanged)

public:
    static constexpr int paletteCount = 8;

    KeysManger(platform::Stage &stage, SaveSystem &save, AudioManager &audio, ToastCanvas &toast);

    TextEntry *textSelect() const { return m_textSelect; }
    int palette() const;

    void bind(TextEntry &entry);

    Q_INVOKABLE void btnclose();
    Q_INVOKABLE void appendCharcter(const QString &text);
    /// Removes one character as the eye counts them, or a whole sprite tag.
    Q_INVOKABLE void deleteCharcter();
    Q_INVOKABLE void click_pallete();
    Q_INVOKABLE void setEmoji();

signals:
    void bindingChanged();
    void paletteChanged();
    void emojiPageChanged();

private:
    void onHidden() override { setBinding(nullptr); }
    void setBinding(TextEntry *entry);

    SaveSystem &m_save;
    AudioManager &m_audio;
    ToastCanvas &m_toast;
    TextEntry *m_textSelect = nullptr;
    bool enable_emoji = false;
};

} // namespace core
