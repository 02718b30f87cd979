#pragma once

#include <QString>

namespace ui::EmojiResolver {

/// The picture's name for exactly one emoji, such as "1f600". Empty for any other text.
QString spriteName(QStringView emoji);

/// The picture's name in a whole tag such as `<sprite="emoji" name="1f600">`. Empty if there is no such
/// picture.
QString spriteNameInTag(QStringView tag);

QString filePath(const QString &spriteName);

/// Resolves backslash escapes. A text with a broken one is returned unchanged.
QString SafeUnescape(const QString &text);

/// The text that SafeUnescape() turns back into this one.
QString Escape(const QString &text);

/// False for an empty text and for one with half a surrogate pair.
bool IsLegalUnicode(const QString &text);

} // namespace ui::EmojiResolver
