// Turns each line of standard input, "SIZE TEXT", into one SVG path of the text set right to left in Lalezar,
// centred on 0 with its baseline at 0. Qt's SVG renderer does not order a right-to-left line, so captions
// travel as outlines. Prints one JSON object a line: {"d": ..., "width": ..., "ascent": ..., "descent": ...}.
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTextStream>

namespace {

// Half units are fine enough for a caption some 40 units high.
QString number(qreal value)
{
    return QString::number(qRound(value * 2) / 2.0);
}

QPointF onGrid(QPointF p)
{
    return {qRound(p.x() * 2) / 2.0, qRound(p.y() * 2) / 2.0};
}

// Relative steps on a half-unit grid, and the font's quadratic curves back from Qt's cubic ones: a third of
// the size.
QString pathData(const QPainterPath &path)
{
    QString d;
    QPointF at;
    const auto step = [&](QChar command, std::initializer_list<QPointF> points) {
        d += command;
        const QPointF to = onGrid(points.end()[-1]);
        for (const QPointF &p : points)
            d += number(p.x() - at.x()) + ',' + number(p.y() - at.y()) + ' ';
        d.chop(1);
        at = to;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!d.isEmpty())
                d += 'z';
            step('m', {e});
        } else if (e.isLineTo()) {
            step('l', {e});
        } else {
            const QPointF from = path.elementAt(i - 1), c1 = e, to = path.elementAt(i + 2);
            step('q', {(3 * c1 - from) / 2, to});
            i += 2;
        }
    }
    return d + 'z';
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int id = QFontDatabase::addApplicationFont(app.arguments().value(1));
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    QTextStream in(stdin), out(stdout);
    for (QString line; in.readLineInto(&line);) {
        const qsizetype space = line.indexOf(' ');
        QFont font(family);
        font.setPixelSize(line.left(space).toInt());
        QTextLayout layout(line.mid(space + 1), font);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine text = layout.createLine();
        layout.endLayout();
        const QRectF box = text.naturalTextRect();
        QPainterPath path;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> places = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                path.addPath(raw.pathForGlyph(glyphs[i]).translated(places[i]));
        }
        path.translate(-box.center().x(), -text.ascent());
        out << QJsonDocument(QJsonObject{{"d", pathData(path)},
                                         {"width", box.width()},
                                         {"ascent", text.ascent()},
                                         {"descent", text.descent()}})
                   .toJson(QJsonDocument::Compact)
            << '\n';
        out.flush();
    }
}
