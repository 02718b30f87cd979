#pragma once

#include "platform/content.h"

namespace tournaments::axe {

enum class ShatterType { score, coin, plus, boomb, time, axe, boss };

/// One kind of target, and how often it comes.
struct ShatterData {
    QString name;
    int type = 0;
    QString tag;       ///< Decides what a hit does.
    QStringList looks; ///< One is drawn for each target.
    QString icon;      ///< Of a pickup, or of a danger that keeps it after a hit.
    QString hurt;      ///< The look of a boss that has been hit.
    bool danger = false;
    bool mouse = false;
    double health = 0;
    double damage = 0;
    double chance = 0;
    double chanceGrowthFactor = 0;
    double chanceGrowthScore = 0;
    double radius = 0.75; ///< In field units.
    QString help;
    WIRE_RECORD(name, type, tag, looks, icon, hurt, danger, mouse, health, damage, chance, chanceGrowthFactor,
                chanceGrowthScore, radius, help)

    ShatterType kind() const { return ShatterType(std::clamp(type, 0, int(ShatterType::boss))); }
};

struct AxeTable {
    double MaxTime = 60;
    QList<double> lanes; ///< Heights of the spawn points, as parts of the field's height.
    QList<ShatterData> shatters;
    WIRE_RECORD(MaxTime, lanes, shatters)

    static AxeTable load() { return platform::loadContent<AxeTable>("tables/axe.json"); }
};

} // namespace tournaments::axe
