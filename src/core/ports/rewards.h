#pragma once

namespace core {

/// Credits an amount once and shows it in the reward popup.
/// Crediting writes the save file, so set a claim's mark first: the two are then saved together.
/// A balance stops at the largest int: the popup shows what was credited, and a toast says when none of it
/// was.
class Rewards
{
public:
    virtual ~Rewards() = default;

    virtual void grantCoins(int count) = 0;
    virtual void grantPlus(int count) = 0;
    /// Without the popup. Returns what was credited.
    virtual int creditPlus(int count) = 0;

    /// Doubled while a booster runs.
    virtual void setXP(int count) = 0;
};

} // namespace core
