#pragma once

#include <QString>

namespace ui::TextTruncator {

/// The length of the sprite tag at `start`, or 0.
qsizetype StartsWithSpriteTag(QStringView text, qsizetype start);

/// At most `maxVisible` characters as the eye counts them, with "..." when anything was cut.
QString TruncateAccurate(const QString &input, int maxVisible);

} // namespace ui::TextTruncator
