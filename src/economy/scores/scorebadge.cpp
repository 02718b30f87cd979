/*
 * Shows a score for three seconds; a further score replaces the number and starts the time anew,
 * because the pending close is cancelled first.
 */
#include "economy/scores/scorebadge.h"

using namespace std::chrono_literals;

namespace economy {

ScoreBadge::ScoreBadge(core::Services &services)
    : Controller(services, "panelmask", "Economy/scores/ScoreBadgeView.qml", platform::Layer::Toast)
{
}

void ScoreBadge::Openrewradmask(int score)
{
    m_score = score;
    emit scoreChanged();
    show();
    m_visit.cancel();
    m_visit.after(3s, [this] { close(); });
}

} // namespace economy
