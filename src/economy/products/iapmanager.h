#pragma once

#include "core/ports/products.h"
#include "economy/products/granthandlers.h"

#include <QObject>

namespace economy {

/// The catalogue. There is no billing: choosing a product grants it.
class IAPManager : public QObject, public core::Products
{
    Q_OBJECT

public:
    IAPManager(core::Services &services, menu::MenuCanvasTransition &menu);

    core::SkuData product(int index) const override { return skus.value(index); }
    void ProductPurchase(int index) override;
    void giftVip(int index, const std::function<void(int kind)> &Sendvip) override;

private:
    /// Null for a number that is no product.
    const Grant *grantOf(int index) const;
    /// Whether the product would give nothing new, or more than fits. If so, it tells the player.
    bool refuses(const Grant &grant);
    void completePurchase(int index);

    core::Services &m_services;
    const QList<core::SkuData> skus;
    GrantHandlers m_handlers;
};

} // namespace economy
