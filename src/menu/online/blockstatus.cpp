#include "menu/online/blockstatus.h"

#include "core/clock/countdown.h"

namespace menu {

BlockStatus::Verdict BlockStatus::verdict() const
{
    const auto says = [this](const char *word) { return status.contains(word, Qt::CaseInsensitive); };
    if (says("block") && remainingTime > 0)
        return Verdict::Blocked;
    if (says("banned"))
        return Verdict::Banned;
    if (remainingTime > 0 && !says("ok"))
        return Verdict::Unclear;
    return says("block") ? Verdict::Expired : Verdict::Free;
}

std::chrono::seconds BlockStatus::timeLeft() const
{
    // Rounded up, so that the server's block is over by the time the countdown is.
    return std::chrono::seconds(int(std::clamp<double>(std::ceil(remainingTime), 0, INT_MAX)));
}

QString blockTimeText(int seconds)
{
    return core::clockText(seconds % 86400);
}

} // namespace menu
