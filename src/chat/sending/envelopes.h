#pragma once

#include "chat/hub/incoming.h"

/// The texts that games send each other. Every character, spaces included, is a contract.
namespace chat::envelopes {

QString text(const core::Chat &record, const QString &guid);
QString sticker(const core::Chat &record);
QString emoji(const core::Chat &record, int index);
QString kick(const core::Chat &record);
QString removeRow(const QString &id);
QString clearRoom();
QString gameCard(const GameLogic &game);

} // namespace chat::envelopes
