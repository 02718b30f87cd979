/*
 * Shortens text to a limit of visible characters, counting a whole sprite tag as one and otherwise
 * stepping by grapheme.
 */
#include "ui/text/texttruncator.h"

#include <QTextBoundaryFinder>

namespace ui::TextTruncator {

qsizetype StartsWithSpriteTag(QStringView text, qsizetype start)
{
    const QStringView rest = text.mid(start);
    // A tag without a closing '>' gives -1 + 1 = 0, so its '<' is counted as plain text.
    return rest.startsWith(u"<sprite") ? rest.indexOf('>') + 1 : 0;
}

QString TruncateAccurate(const QString &input, int maxVisible)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, input);
    qsizetype end = 0;
    for (int visible = 0; visible < maxVisible && end < input.size(); ++visible) {
        const qsizetype tagLength = StartsWithSpriteTag(input, end);
        characters.setPosition(end);
        end = tagLength > 0 ? end + tagLength : characters.toNextBoundary();
    }
    return end < input.size() ? input.left(end) + "..." : input;
}

} // namespace ui::TextTruncator
