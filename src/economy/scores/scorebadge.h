#pragma once

#include "core/controller.h"

namespace economy {

/// Shows for a moment the points just added to the cash competition.
class ScoreBadge : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int score MEMBER m_score NOTIFY scoreChanged)

public:
    explicit ScoreBadge(core::Services &services);

    void Openrewradmask(int score);

signals:
    void scoreChanged();

private:
    int m_score = 0;
};

} // namespace economy
