#include "core/keyboard/textentry.h"

#include "core/keyboard/keysmanger.h"

namespace core {

TextEntry::~TextEntry()
{
    dismiss();
}

bool TextEntry::isSelected() const
{
    return m_keyboard.textSelect() == this;
}

void TextEntry::setText(const QString &text)
{
    QString fitted = text.section('\n', 0, m_options.maxLines - 1).left(m_options.maxLength);
    if (!fitted.isEmpty() && fitted.back().isHighSurrogate())
        fitted.chop(1);
    // A field that was given too much must hear of it even when the text stays the same.
    if (std::exchange(m_text, fitted) != text || fitted != text)
        emit textChanged();
}

void TextEntry::select()
{
    m_keyboard.bind(*this);
}

void TextEntry::dismiss()
{
    if (isSelected())
        m_keyboard.btnclose();
}

} // namespace core
