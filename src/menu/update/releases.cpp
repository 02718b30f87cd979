/*
 * Decides whether a published version is newer than the installed one and whether it is forced,
 * and turns its description into "- " lines. The functions keep no state apart from compiled
 * patterns and do no requests, so the result depends on the arguments alone.
 */
#include "menu/update/releases.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace menu {

namespace {

/// The last piece of the number of a version that nobody may skip.
constexpr int forcedMark = 1000;

QString characterOf(const QRegularExpressionMatch &reference)
{
    if (reference.hasCaptured("name"))
        return QTextDocumentFragment::fromHtml(reference.captured()).toPlainText();
    // "&#x2013;" is read in base 16 and "&#8211;" in base 10, and both give the same dash.
    // toUInt() returns 0 for digits that do not fit the base, as in "&#1F;", and such a reference
    // is then left as written.
    const char32_t code =
        reference.captured("number").toUInt(nullptr, reference.hasCaptured("hex") ? 16 : 10);
    return code == 0 ? reference.captured() : QString::fromUcs4(&code, 1);
}

// The pieces come from the original text and a decoded character is not scanned again, so
// "&amp;lt;" becomes "&lt;" and not "<".
QString decodeReferences(const QString &text)
{
    static const QRegularExpression pattern(R"(&(?:(?<name>\w+)|#(?<hex>[xX])?(?<number>[0-9a-fA-F]+));)");
    QString decoded;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &reference : pattern.globalMatch(text)) {
        decoded += text.sliced(done, reference.capturedStart() - done) + characterOf(reference);
        done = reference.capturedEnd();
    }
    return decoded + text.sliced(done);
}

} // namespace

std::optional<UpdateOffer> CheckUpdate(const UpdateInfoRecord &newest, int installed)
{
    if (installed >= newest.versioncode)
        return std::nullopt;
    // "A$B" becomes "- A" and "- B" on two lines. An installed version equal to `force` may still
    // go on.
    return UpdateOffer{"- " + newest.description.split('$').join("\n- "), installed < newest.force};
}

std::optional<UpdateOffer> CheckUpdatestore(const QList<StoreVersion> &versions, int installed)
{
    UpdateOffer offer;
    for (const StoreVersion &version : versions) {
        if (installed >= version.versionCode)
            return std::nullopt;
        offer.changes = ChangeLogText(version.translationInfos.value(0).description);
        // The mark is the part after the last dot, so "2.4.1000" is forced. A part that is not a
        // number counts as 0, and one marked version keeps the offer forced.
        offer.forced |= version.versionNumber.section('.', -1).toInt() == forcedMark;
    }
    return offer;
}

QString ChangeLogText(QString message)
{
    static const QRegularExpression lineEnd(R"(<\s*/\s*p\s*>|<\s*br\s*/?\s*>)",
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag("<[^>]*>");
    static const QRegularExpression bullet(R"(^[-–—•]\s*)");

    // The order matters. Line ends become "\n" before the tags go, or paragraphs would run
    // together, and references are decoded last, so that an escaped "<" is not taken for a tag.
    // "<p>• Fixes</p><p>- Speed&nbsp;up</p>" gives "- Fixes" and "- Speed up".
    const QString plain =
        decodeReferences(message.replace(lineEnd, "\n").remove(tag)).replace(QChar::Nbsp, ' ');
    QStringList lines;
    for (const QString &piece : plain.split('\n')) {
        if (QString line = piece.trimmed(); !line.isEmpty())
            lines << "- " + line.remove(bullet);
    }
    return lines.join('\n');
}

} // namespace menu
