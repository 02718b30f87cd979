/*
 * Gives QML its fonts, pictures and text helpers. install() registers the fonts and the blank
 * emoji images and provides the kit to the engine. The other methods turn names, indexes and raw
 * text into what a view can show, mostly by handing over to the sprite and label helpers.
 */
#include "ui/kit.h"

#include "platform/content.h"
#include "ui/pictures/sprites.h"
#include "ui/text/emojiresolver.h"
#include "ui/text/labeltext.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickImageProvider>
#include <QRegularExpression>

namespace ui {

namespace {

/// Fills the gaps in a label's text, over which EmojiPlaces puts the pictures.
class BlankProvider : public QQuickImageProvider
{
public:
    BlankProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString &, QSize *size, const QSize &) override
    {
        *size = {1, 1};
        QImage blank(*size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialized pixels, so without the fill the gaps could show noise.
        blank.fill(Qt::transparent);
        return blank;
    }
};

} // namespace

Kit::Kit(platform::Pictures &pictures, platform::Scheduler &scheduler)
    : m_pictures(pictures), m_scheduler(scheduler)
{
}

void Kit::install(QQmlEngine &engine)
{
    for (const char *font : {"Lalezar", "Vazirmatn", "Vazirmatn-Bold", "Icons"})
        QFontDatabase::addApplicationFont(platform::resourcePath(QString("fonts/%1.ttf").arg(font)));
    QGuiApplication::setFont(QFont("Vazirmatn"));
    // The engine takes ownership of the provider.
    engine.addImageProvider("emoji", new BlankProvider);
    platform::provide(engine, *this);
}

QUrl Kit::picture(const QString &name) const
{
    if (name.isEmpty())
        return {};
    // A known sprite wins over a drawing of the same name; any other name is taken as an SVG
    // drawing, without a check that it exists.
    if (const QString sprite = EmojiResolver::spriteName(name); !sprite.isEmpty())
        return QUrl::fromLocalFile(EmojiResolver::filePath(sprite));
    return resource("drawings/" + name + ".svg");
}

QUrl Kit::resource(const QString &name) const
{
    return QUrl::fromLocalFile(platform::resourcePath(name));
}

QString Kit::plainText(const QString &text, bool latinDigits) const
{
    return shownText(text, latinDigits);
}

QString Kit::markup(const QString &text, bool latinDigits, bool colorTags, int emojiSize) const
{
    return toMarkup(text, {latinDigits, colorTags, emojiSize});
}

bool Kit::cutsNumber(const QString &shown, const QFont &font, double width, bool elided) const
{
    static const QRegularExpression number(R"(\d+(?:[,.٫٬]\d+)*)",
                                           QRegularExpression::UseUnicodePropertiesOption);
    // Without eliding, any number in the text gives true and the width is not considered.
    const QRegularExpressionMatch first = number.match(shown);
    if (!first.hasMatch() || !elided)
        return first.hasMatch();
    // Quick elides at the logical end, as the metrics do; what stays is a prefix.
    QString kept = QFontMetricsF(font).elidedText(shown, Qt::ElideRight, width);
    if (kept == shown)
        return true;
    // Drops the ellipsis, so the length left is that of the visible prefix.
    kept.chop(1);
    auto numbers = number.globalMatch(shown);
    while (numbers.hasNext()) {
        // If "Gold 12,500" is cut to "Gold 12,", 8 characters stay but the number ends at 11, so
        // it is cut. The pattern takes 12,500 as one number, so a break at the comma counts too.
        if (numbers.next().capturedEnd() > kept.size())
            return true;
    }
    return false;
}

QString Kit::grouped(qint64 number) const
{
    return ui::grouped(number);
}

int Kit::avatarCount() const
{
    return int(Avatars().size());
}

QString Kit::avatar(int index) const
{
    return platform::entryAt(Avatars(), index);
}

QString Kit::bottle(int index) const
{
    return platform::entryAt(Bottles(), index);
}

QString Kit::pet(int index, bool mouthOpen) const
{
    return platform::entryAt(pets(), index) + (mouthOpen ? "_open" : "_closed");
}

QString Kit::supporterBadge(int tier) const
{
    // Tiers count from 1 and the list from 0; tier 0 or below has no badge.
    return tier > 0 ? platform::entryAt(Hami_sprite(), tier - 1) : QString();
}

} // namespace ui
