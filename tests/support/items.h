#pragma once

#include <QQuickItem>

namespace test {

/// The topmost visible item below `root` that matches.
QQuickItem *topmost(QQuickItem &root, const std::function<bool(QQuickItem &)> &matches);

/// Including what its ancestors add.
double effectiveOpacity(const QQuickItem &item);

void scrollIntoView(QQuickItem &item);

} // namespace test
