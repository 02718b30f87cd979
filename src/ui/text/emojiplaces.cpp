/*
 * Finds the gaps that a rich text label leaves for its emoji and fills them through the scene
 * graph. A change of the label's text or geometry schedules a polish, in which updatePolish()
 * draws the document into a throwaway image so that drawObject() can collect the areas. If they
 * differ from the last ones, an update follows, and updatePaintNode() turns them into image nodes
 * with textures from a cache kept per window. The places are written on the GUI thread and read
 * while that thread waits for the renderer.
 */
#include "ui/text/emojiplaces.h"

#include "ui/kit.h"
#include "ui/text/emojiresolver.h"

#include <QAbstractTextDocumentLayout>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTextDocument>

namespace ui {

namespace {

/// One texture for each picture at each size, shared by the labels of a window for as long as its scene
/// lasts.
class EmojiTextures : public QObject
{
    Q_OBJECT

public:
    explicit EmojiTextures(QQuickWindow &window) : QObject(&window), m_window(window)
    {
        // The signal comes on the rendering thread, where the textures must be deleted while their
        // graphics resources still exist. A queued call would run later and on another thread.
        connect(&window, &QQuickWindow::sceneGraphInvalidated, this, &EmojiTextures::clear,
                Qt::DirectConnection);
    }

    ~EmojiTextures() override { clear(); }

    static EmojiTextures &of(QQuickWindow &window)
    {
        // The cache is a direct child of its window, which lets it be found again here and ends
        // its life with the window's.
        auto *textures = window.findChild<EmojiTextures *>({}, Qt::FindDirectChildrenOnly);
        return textures ? *textures : *new EmojiTextures(window);
    }

    /// On the thread that renders, while the window is synchronised.
    QSGTexture *texture(const QString &sprite, int pixels)
    {
        // A reference into the table, so the assignment below also stores the texture for the next
        // label.
        QSGTexture *&texture = m_textures[{sprite, pixels}];
        if (!texture) {
            QImageReader reader(EmojiResolver::filePath(sprite));
            const QSize natural = reader.size();
            // Scales while decoding and keeps the proportions: 72 by 36 at 24 pixels becomes 48 by
            // 24. A very narrow picture still gets a width of 1.
            if (natural.height() > 0)
                reader.setScaledSize({qMax(1, natural.width() * pixels / natural.height()), pixels});
            texture = m_window.createTextureFromImage(reader.read());
        }
        return texture;
    }

private:
    // The table is emptied as its textures go, so the destructor deletes nothing twice after an
    // invalidation, and a new scene starts with new textures.
    void clear() { qDeleteAll(std::exchange(m_textures, {})); }

    QQuickWindow &m_window;
    QHash<std::pair<QString, int>, QSGTexture *> m_textures;
};

} // namespace

EmojiPlaces::EmojiPlaces(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode().
    setFlag(ItemHasContents);
}

void EmojiPlaces::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // The item in `data` is the new parent, or null when this one is taken out of its label.
    if (change == ItemParentHasChanged)
        follow(data.item);
}

void EmojiPlaces::follow(QQuickItem *label)
{
    if (label == m_label)
        return;
    // Drops the connections made by track() as well, which is why its flag is cleared below: the
    // next label needs its own.
    if (m_label)
        disconnect(m_label, nullptr, this, nullptr);
    m_label = label;
    m_tracking = false;
    // Text is a private type, hence the names.
    if (label)
        connect(label, SIGNAL(textChanged(QString)), this, SLOT(relayout()));
    polish();
}

void EmojiPlaces::track()
{
    // Most labels never show a picture, and so never pay for watching their geometry.
    if (std::exchange(m_tracking, true))
        return;
    for (const char *signal : {SIGNAL(widthChanged()), SIGNAL(heightChanged()), SIGNAL(contentSizeChanged()),
                               SIGNAL(effectiveHorizontalAlignmentChanged()),
                               SIGNAL(verticalAlignmentChanged(QQuickText::VAlignment))})
        connect(m_label, signal, this, SLOT(relayout()));
}

// Repeats the size given in the image tag, so the gaps stay the same while this item stands in as
// the handler.
QSizeF EmojiPlaces::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    return {format.toImageFormat().width(), format.toImageFormat().height()};
}

// Called back while updatePolish() draws the document. It paints nothing and only notes the area,
// moved from the document's coordinates to the label's.
void EmojiPlaces::drawObject(QPainter *, const QRectF &area, QTextDocument *, int, const QTextFormat &format)
{
    const QRectF placed = area.translated(m_origin);
    // The middle decides, so a picture that merely sticks out over a side edge is kept.
    if (placed.center().x() < 0 || placed.center().x() > m_label->width())
        return;
    // Rounded up to a multiple of 8, so that nearly equal sizes share a texture: a height of 20 at
    // a ratio of 1.5 is 30 pixels, decoded at 32.
    const int pixels = int(std::ceil(placed.height() * m_pixelRatio / 8)) * 8;
    m_places.append({placed, format.toImageFormat().name().section('/', -1), pixels});
}

bool EmojiPlaces::showsPictures() const
{
    return m_label && m_label->property("textFormat").toInt() == Qt::RichText &&
           m_label->property("text").toString().contains(u"<img");
}

void EmojiPlaces::updatePolish()
{
    // Emptied first because drawObject() appends. A label that no longer shows pictures thus ends
    // up with no places.
    const QList<Place> before = std::exchange(m_places, {});
    auto *shown =
        showsPictures() ? m_label->findChild<QTextDocument *>({}, Qt::FindDirectChildrenOnly) : nullptr;
    if (shown && window()) {
        track();
        m_pixelRatio = platform::provided<Kit>(qmlEngine(this))->property("pixelRatio").toDouble();
        m_textures = &EmojiTextures::of(*window());
        // Drawing into nothing reports each picture's area to drawObject(). The label's own document is
        // laid out already; borrowing its pictures for a moment spares a copy the shaping all over again.
        QAbstractTextDocumentLayout *layout = shown->documentLayout();
        // registerHandler() takes a QObject, so the present handler can be put back only if it is
        // one. Otherwise a clone is drawn and the label's document keeps its handler.
        auto *owner = dynamic_cast<QObject *>(layout->handlerForObject(QTextFormat::ImageObject));
        const std::unique_ptr<QTextDocument> copy(owner ? nullptr : shown->clone());
        QTextDocument *drawn = copy ? copy.get() : shown;
        drawn->documentLayout()->registerHandler(QTextFormat::ImageObject, this);
        // Has to be set before the drawing below, since drawObject() adds it to each area.
        m_origin = originOf(drawn->size());
        QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&nothing);
        drawn->drawContents(&painter);
        // Otherwise later drawing of the label's own document would also reach drawObject() and
        // append places outside a polish.
        if (owner)
            layout->registerHandler(QTextFormat::ImageObject, owner);
    }
    if (m_places != before)
        update();
}

QSGNode *EmojiPlaces::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    QList<std::pair<QRectF, QSGTexture *>> pictures;
    if (auto *textures = static_cast<EmojiTextures *>(m_textures.data())) {
        for (const Place &place : m_places) {
            if (QSGTexture *texture = textures->texture(place.sprite, place.pixels))
                pictures.append({place.area, texture});
        }
    }
    // Pictures that only move keep their nodes. Others make a new set: a renderer may draw a node added
    // to a set that it has seen already as if it stood outside the label.
    if (old && old->childCount() != pictures.size()) {
        delete old;
        old = nullptr;
    }
    // A kept node has at least one child, so with no pictures the old node has already been
    // deleted above.
    if (pictures.isEmpty())
        return nullptr;
    QSGNode *root = old ? old : new QSGNode;
    // Adds nodes only to a new root; a kept one already has a child for each picture.
    for (qsizetype made = root->childCount(); made < pictures.size(); ++made) {
        QSGImageNode *node = window()->createImageNode();
        node->setFiltering(QSGTexture::Linear);
        root->appendChildNode(node);
    }
    QSGNode *node = root->firstChild();
    for (const auto &[area, texture] : pictures) {
        auto *picture = static_cast<QSGImageNode *>(std::exchange(node, node->nextSibling()));
        // The node does not take ownership of the texture, which stays in the cache for other
        // labels.
        picture->setTexture(texture);
        picture->setRect(area);
        picture->setSourceRect(QRectF(QPointF(), texture->textureSize()));
    }
    return root;
}

QPointF EmojiPlaces::originOf(const QSizeF &document) const
{
    // A document 60 wide in a label of 100 leaves 40: it starts at 0, 20 or 40 when aligned left,
    // centred or right. Text larger than the label makes this negative, and the origin then lies
    // outside.
    const QSizeF spare = m_label->size() - document;
    const int horizontal = m_label->property("effectiveHorizontalAlignment").toInt();
    const int vertical = m_label->property("verticalAlignment").toInt();
    const auto share = [](bool atEnd, bool centred) { return atEnd ? 1 : centred ? 0.5 : 0; };
    return {spare.width() * share(horizontal == Qt::AlignRight, horizontal == Qt::AlignHCenter),
            spare.height() * share(vertical == Qt::AlignBottom, vertical == Qt::AlignVCenter)};
}

} // namespace ui

#include "emojiplaces.moc"
