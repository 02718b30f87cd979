#pragma once

namespace core {

class Products
{
public:
    virtual ~Products() = default;

    /// Grants the store product of that index to the player.
    virtual void ProductPurchase(int index) = 0;
};

} // namespace core
