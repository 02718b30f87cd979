#pragma once

#include <QString>

namespace ui {

/// ASCII digits become U+0660 to U+0669.
QString withArabicDigits(QString text);

struct MarkupOptions {
    bool latinDigits = false;
    bool colorTags = false; ///< Only for the game's own texts.
    int emojiSize = 20;
};

/// Rich text in which known emoji are pictures and all else is escaped. Empty when plain text will do.
QString toMarkup(const QString &text, const MarkupOptions &options);

} // namespace ui
