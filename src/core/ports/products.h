#pragma once

#include "platform/json.h"

#include <functional>

namespace core {

struct SkuData {
    QString name;  ///< Its identifier.
    QString title; ///< What the player reads.
    int price = 0; ///< In toman.
    QString emoji;
    WIRE_RECORD(name, title, price, emoji)
};

class Products
{
public:
    /// The 1-month plan; the 3- and 6-month plans follow it.
    static constexpr int firstVipPlan = 31;

    virtual ~Products() = default;

    virtual SkuData product(int index) const = 0;

    /// Grants the store product of that index to the player.
    virtual void ProductPurchase(int index) = 0;

    /// Buys a VIP plan for somebody else. `Sendvip` is called at once with the gift's kind: 8, 9 or 10.
    virtual void giftVip(int index, const std::function<void(int kind)> &Sendvip) = 0;
};

} // namespace core
