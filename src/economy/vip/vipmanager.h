#pragma once

#include "core/controller.h"
#include "core/ports/products.h"

namespace economy {

/// The VIP plans of 1, 3 and 6 months. A new plan waits until the running one has ended.
class VipManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    /// 1, 2 or 3.
    Q_PROPERTY(int plan READ plan NOTIFY changed)
    /// Each has `months`, `title`, `emoji` and `price`.
    Q_PROPERTY(QVariantList plans READ plans CONSTANT)

public:
    explicit VipManager(core::Services &services);

    int plan() const { return purchaseitem - core::Products::firstVipPlan + 1; }
    QVariantList plans() const;

    Q_INVOKABLE void clickbtnMonth(int page);
    Q_INVOKABLE void ProductPurchase();

signals:
    void changed();

private:
    void onShown() override;

    int purchaseitem = core::Products::firstVipPlan;
};

} // namespace economy
