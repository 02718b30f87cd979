/*
 * Builds the state that outlasts a run from the services and a content table of characters and
 * prices. The managers share one preferences object, which must outlive this state because the
 * score manager may write to it on destruction. cannonOutline scales the worn character's outline
 * for the field.
 */
#include "minigames/shooter/shooterstate.h"

#include "core/services.h"
#include "platform/content.h"
#include "platform/device/files.h"

namespace minigames {

namespace {

struct CharacterEntry {
    QString characterName;
    QString title;
    int characterPrice = 0;
    bool isFree = false;
    WIRE_RECORD(characterName, title, characterPrice, isFree)
};

struct ShooterTable {
    QList<CharacterEntry> characters;
    int MissilePrice = 0;
    int BombPrice = 0;
    int LasserPrice = 0;
    WIRE_RECORD(characters, MissilePrice, BombPrice, LasserPrice)
};

const ShooterTable &table()
{
    // Loaded on the first call and kept, so the character list and the prices share one load.
    static const auto loaded = platform::loadContent<ShooterTable>("tables/shooter.json");
    return loaded;
}

std::vector<CharacterInfo> characterList()
{
    std::vector<CharacterInfo> characters;
    for (const CharacterEntry &entry : table().characters) {
        // The size before the push is the entry's index: the first entry takes character0, so
        // reordering the table changes which drawing each gets.
        const QString outline = QString("drawings/shooter/character%1_outline.svg").arg(characters.size());
        characters.push_back(
            {.characterName = entry.characterName,
             .title = entry.title,
             .characterPrice = entry.characterPrice,
             .isFree = entry.isFree,
             .outline =
                 outlineFromSvg(platform::readFile(platform::resourcePath(outline)).value_or(QByteArray()))});
    }
    return characters;
}

} // namespace

ShooterState::ShooterState(core::Services &services)
    : data(services.preferences),
      coins(services.preferences),
      score(services.preferences),
      items(services.preferences),
      characters(services.preferences, characterList()),
      sound(services.sound, services.preferences, services.scheduler),
      MissilePrice(table().MissilePrice),
      BombPrice(table().BombPrice),
      LasserPrice(table().LasserPrice)
{
}

std::vector<Vec> ShooterState::cannonOutline(float size) const
{
    // Drawn 200 units wide with y downwards.
    const float scale = size / 200;
    std::vector<Vec> outline = characters.characters().at(std::size_t(characters.wornIndex())).outline;
    // Works on a copy, so the stored outline keeps its drawing units. With size 4.4 the scale is
    // 0.022, and (100, -50) becomes (2.2, 1.1).
    for (Vec &point : outline)
        point = {point.x * scale, -point.y * scale};
    return outline;
}

} // namespace minigames
