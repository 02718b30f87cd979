/*
 * Draws the controller's latest frame by keeping a pool of scene graph nodes in step with it. The
 * framed handler copies the sprites, sorts them by layer and asks for a repaint; updatePaintNode
 * then pairs nodes and sprites by index and sets every property again. A node therefore belongs to
 * a position in the list, not to a sprite, and must carry nothing over from one frame to the next.
 * Textures are rendered from SVG on first use and stay cached in the root node.
 */
#include "tournaments/axe/axescene.h"

#include "platform/content.h"
#include "tournaments/axe/endlesscontroller.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTransformNode>
#include <QSvgRenderer>

#include <map>

namespace tournaments::axe {

namespace {

/// Near sizes share a texture.
constexpr int pixelStep = 16;
/// Room for an axe that starts close to the player.
constexpr double headroom = 1.5;

struct SpriteNode {
    QSGTransformNode *transform = nullptr;
    QSGOpacityNode *opacity = nullptr;
    QSGImageNode *image = nullptr;
};

/// Owns the textures, which must go on the thread that draws. A transform node, though it never moves:
/// under a plain node the software renderer loses the item's place.
class SceneNode : public QSGTransformNode
{
public:
    QSGTexture *texture(QQuickWindow &window, const QString &picture, int pixels)
    {
        // Entries stay until the root node is destroyed, so the caller rounds sizes to pixelStep
        // to keep their number small.
        std::unique_ptr<QSGTexture> &texture = m_textures[{picture, pixels}];
        if (!texture) {
            QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QSvgRenderer svg(platform::resourcePath("drawings/" + picture + ".svg"));
            QSizeF drawn = svg.defaultSize();
            // The drawing keeps its proportions and is centred in the square: 100 by 50 at 64
            // pixels becomes 64 by 32, with 16 clear rows above and below.
            drawn.scale(pixels, pixels, Qt::KeepAspectRatio);
            QPainter painter(&image);
            svg.render(&painter, QRectF(QPointF(pixels - drawn.width(), pixels - drawn.height()) / 2, drawn));
            painter.end();
            texture.reset(window.createTextureFromImage(image));
        }
        return texture.get();
    }

    std::vector<SpriteNode> sprites;

private:
    std::map<std::pair<QString, int>, std::unique_ptr<QSGTexture>> m_textures;
};

} // namespace

AxeScene::AxeScene()
{
    setFlag(ItemHasContents);
}

void AxeScene::setController(EndlessController *controller)
{
    if (controller == m_controller)
        return;
    disconnect(m_framed);
    m_controller = controller;
    if (controller) {
        m_framed = connect(controller, &EndlessController::framed, this, [this] {
            // An empty field stays as it is, and draws nothing.
            if (m_sprites.empty() && m_controller->frame().empty())
                return;
            m_sprites = m_controller->frame();
            // Stable, so that sprites of one layer keep the frame's key order and overlapping ones
            // do not swap places.
            std::ranges::stable_sort(m_sprites, {}, &AxeSprite::layer);
            update();
        });
    }
    emit controllerChanged();
}

QSGNode *AxeScene::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *scene = static_cast<SceneNode *>(old);
    if (!scene)
        scene = new SceneNode;

    while (scene->sprites.size() > m_sprites.size()) {
        scene->removeChildNode(scene->sprites.back().transform);
        // Takes the opacity and image nodes with it, since child nodes are owned by their parent.
        delete scene->sprites.back().transform;
        scene->sprites.pop_back();
    }
    while (scene->sprites.size() < m_sprites.size()) {
        SpriteNode node{new QSGTransformNode, new QSGOpacityNode, window()->createImageNode()};
        node.image->setFiltering(QSGTexture::Linear);
        scene->sprites.push_back(node);
    }

    const QRectF shown = mapRectToScene(QRectF(0, 0, m_unit, m_unit));
    const double pixelsPerUnit = shown.height() * window()->effectiveDevicePixelRatio();
    for (std::size_t i = 0; i < m_sprites.size(); ++i) {
        const AxeSprite &sprite = m_sprites[i];
        const SpriteNode &node = scene->sprites[i];
        const double side = sprite.size * m_unit;
        // Rounds up to the next step, and never to zero: size 1 at 50 pixels per unit and scale 1
        // gives 50 / 16 + 1 = 4 steps, or 64 pixels.
        const int pixels =
            (int(std::ceil(sprite.size * pixelsPerUnit * std::min(sprite.scale, headroom))) / pixelStep + 1) *
            pixelStep;

        // Each call applies before the ones above it: the picture is scaled, turned and tilted
        // about its centre, and only then moved into place.
        QMatrix4x4 matrix;
        matrix.translate(float(sprite.x * m_unit), float(sprite.y * m_unit));
        if (sprite.tilt != 0)
            matrix.projectedRotate(float(sprite.tilt), 1, 0, 0);
        if (sprite.turn != 0)
            matrix.projectedRotate(float(sprite.turn), 0, 1, 0);
        matrix.scale(float(sprite.scale));
        node.transform->setMatrix(matrix);
        node.opacity->setOpacity(sprite.opacity);
        node.image->setTexture(scene->texture(*window(), sprite.picture, pixels));
        node.image->setRect(QRectF(-side / 2, -side / 2, side, side));
        // Only now, since a picture without its texture cannot be drawn.
        if (!node.transform->parent()) {
            node.opacity->appendChildNode(node.image);
            node.transform->appendChildNode(node.opacity);
            scene->appendChildNode(node.transform);
        }
    }
    return scene;
}

} // namespace tournaments::axe
