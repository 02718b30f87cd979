#pragma once

#include <QStringList>

// The picture tables. Positions are stored and sent, so entries may only be appended.
namespace ui {

const QStringList &Avatars();
const QStringList &Bottles();
const QStringList &pets();
const QStringList &Hami_sprite();

} // namespace ui
