#pragma once

namespace core {

/// Credits an amount once and shows it in the reward popup.
/// Crediting writes the save file, so set a claim's mark first: the two are then saved together.
class Rewards
{
public:
    virtual ~Rewards() = default;

    virtual void grantCoins(int count) = 0;
    virtual void grantPlus(int count) = 0;
    /// Without the popup.
    virtual void creditPlus(int count) = 0;

    /// Doubled while a booster runs.
    virtual void setXP(int count) = 0;
};

} // namespace core
