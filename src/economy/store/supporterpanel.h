#pragma once

#include "core/controller.h"

namespace economy {

/// The three supporter tiers, each a product.
class SupporterPanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    /// Each has `tier`, `title`, `emoji`, `price` and `note`.
    Q_PROPERTY(QVariantList tiers READ tiers CONSTANT)

public:
    explicit SupporterPanel(core::Services &services);

    QVariantList tiers() const;

    Q_INVOKABLE void buy(int tier);
};

} // namespace economy
