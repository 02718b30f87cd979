#pragma once

#include "platform/stage/screen.h"

namespace core {

/// Blocks input while something is awaited. It is up exactly as long as somebody holds it.
class BusyOverlay : public platform::Screen
{
    Q_OBJECT
    QML_CONTROLLER

public:
    using Hold = std::shared_ptr<void>;

    explicit BusyOverlay(platform::Stage &stage);

    /// Keep the result in a local: it lets go however the coroutine ends, also when it is dropped.
    [[nodiscard]] Hold hold();

private:
    int m_holds = 0;
};

} // namespace core
