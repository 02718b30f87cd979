#pragma once

#include "core/controller.h"

namespace menu {

/// The frequently asked questions, of whose categories at most one is open.
class FAQcontroller : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    /// Each has a `title`, an `emoji`, and `items` with a `question` and an `answer`.
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    Q_PROPERTY(int openCategory MEMBER m_openCategory NOTIFY openCategoryChanged)

public:
    explicit FAQcontroller(core::Services &services);

    QVariantList categories() const;

    Q_INVOKABLE void animateHeightCategory(int category);

signals:
    void openCategoryChanged();

private:
    static constexpr int none = -1;

    void onShown() override;

    int m_openCategory = none;
};

} // namespace menu
