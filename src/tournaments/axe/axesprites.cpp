/*
 * Merges a new frame into the rows in one pass, touching just the rows that differ. Rows and
 * sprites both have to be in ascending order of distinct keys, or rows would be removed and
 * inserted needlessly.
 */
#include "tournaments/axe/axesprites.h"

namespace tournaments::axe {

void AxeSprites::update(const std::vector<AxeSprite> &sprites)
{
    std::size_t next = 0;
    for (int row = 0; row < rowCount();) {
        const int key = rows().at(row).key;
        while (next < sprites.size() && sprites[next].key < key)
            insert(row++, {sprites[next++]});
        if (next < sprites.size() && sprites[next].key == key) {
            if (!(rows().at(row) == sprites[next]))
                replace(row, sprites[next]);
            ++next;
            ++row;
        } else {
            removeAt(row);
        }
    }
    QList<AxeSprite> rest(sprites.begin() + qsizetype(next), sprites.end());
    insert(rowCount(), rest);
}

} // namespace tournaments::axe
