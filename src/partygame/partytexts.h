/*
 * Loads the party game's texts on the first call of partyTexts and returns the same object from
 * then on.
 */
#pragma once

#include "platform/content.h"

#include <QStringList>

namespace partygame {

struct PackText {
    QString title;
    QString subtitle;
    QString help;
    WIRE_RECORD(title, subtitle, help)
};

struct PartyTexts {
    QStringList TruthOkNote;
    QStringList TruthDenyNote;
    QStringList DareOkNote;
    QStringList DareDenyNote;
    // Read by pack table index, so it needs an entry for each pack in that order.
    QList<PackText> packs;
    QStringList footer;
    WIRE_RECORD(TruthOkNote, TruthDenyNote, DareOkNote, DareDenyNote, packs, footer)
};

inline const PartyTexts &partyTexts()
{
    static const auto texts = platform::loadContent<PartyTexts>("texts/party.json");
    return texts;
}

} // namespace partygame
