/*
 * Feeds one pool of drawn things to a view as list rows with named roles. The caller hands publish
 * the whole pool, which is compared with the stored rows that data answers from. Rows are changed
 * or appended, never removed, so a row number stays valid for the model's life.
 */
#include "minigames/shooter/sprites.h"

namespace minigames {

QVariant SpriteModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    const Sprite &sprite = m_sprites[std::size_t(index.row())];
    switch (role) {
    case Shown:
        return sprite.shown;
    case X:
        return sprite.x;
    case Y:
        return sprite.y;
    case Size:
        return sprite.size;
    case Rotation:
        return sprite.rotation;
    case Look:
        return sprite.look;
    case Number:
        return sprite.number;
    case Phase:
        return sprite.phase;
    default:
        return {};
    }
}

QHash<int, QByteArray> SpriteModel::roleNames() const
{
    return {{Shown, "shown"},   {X, "px"},      {Y, "py"},          {Size, "size"},
            {Rotation, "turn"}, {Look, "look"}, {Number, "number"}, {Phase, "phase"}};
}

void SpriteModel::publish(const std::vector<Sprite> &given)
{
    // A new run's pools start small again; the rows beyond them hide.
    std::vector<Sprite> sprites = given;
    if (sprites.size() < m_sprites.size())
        sprites.resize(m_sprites.size());
    const std::size_t known = std::min(sprites.size(), m_sprites.size());
    std::size_t first = known;
    // The loop goes one step past the last shared row, so that a stretch of changes reaching the
    // end is still sent. With five rows of which 1, 2 and 4 changed, it sends 1 to 2 at i = 3 and
    // 4 alone at i = 5.
    for (std::size_t i = 0; i <= known; ++i) {
        const bool changed = i < known && !(sprites[i] == m_sprites[i]);
        if (changed) {
            m_sprites[i] = sprites[i];
            if (first == known)
                first = i;
        } else if (first != known) {
            emit dataChanged(index(int(first)), index(int(i) - 1));
            first = known;
        }
    }
    if (sprites.size() > m_sprites.size()) {
        beginInsertRows({}, int(m_sprites.size()), int(sprites.size()) - 1);
        m_sprites.insert(m_sprites.end(), sprites.begin() + std::ptrdiff_t(known), sprites.end());
        endInsertRows();
    }
}

} // namespace minigames
