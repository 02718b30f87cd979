#pragma once

#include "minigames/shooter/geometry.h"
#include "platform/provided.h"

#include <QAbstractListModel>
#include <QPointF>

namespace minigames {

/// Where the rules' field lies in the view: the one place where y turns downwards and angles clockwise.
/// The view counts in fractions of the field's width and height.
struct FieldMapping {
    Vec halfView;

    QPointF toView(Vec position) const
    {
        return {(position.x + halfView.x) / (2 * halfView.x), (halfView.y - position.y) / (2 * halfView.y)};
    }
    Vec toWorld(QPointF position) const
    {
        return {float(position.x()) * 2 * halfView.x - halfView.x,
                halfView.y - float(position.y()) * 2 * halfView.y};
    }
    /// A length, as a fraction of the field's width.
    double width(float length) const { return length / (2 * halfView.x); }
    static double rotation(float counterClockwise) { return -counterClockwise; }
};

/// One thing drawn on the field, in the view's terms.
struct Sprite {
    bool shown = false;
    double x = 0;
    double y = 0;
    double size = 0; ///< Of the field's width.
    double rotation = 0;
    int look = 0;
    int number = 0;
    double phase = 0; ///< Of an effect's lifetime, or a coin's turn.

    bool operator==(const Sprite &) const = default;
};

/// The members of one pool. A row keeps its member, so the view's item moves rather than being made anew.
class SpriteModel : public QAbstractListModel
{
    Q_OBJECT
    QML_CONTROLLER

public:
    enum Role { Shown = Qt::UserRole, X, Y, Size, Rotation, Look, Number, Phase };

    int rowCount(const QModelIndex & = {}) const override { return int(m_sprites.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Tells the view only of the rows that changed.
    void publish(const std::vector<Sprite> &sprites);

private:
    std::vector<Sprite> m_sprites;
};

} // namespace minigames
