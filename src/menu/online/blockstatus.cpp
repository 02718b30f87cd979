/*
 * Turns a status text and a remaining time into a verdict and into whole seconds for waiting and
 * for display.
 */
#include "menu/online/blockstatus.h"

#include "core/clock/countdown.h"

namespace menu {

BlockStatus::Verdict BlockStatus::verdict() const
{
    const auto says = [this](const char *word) { return status.contains(word, Qt::CaseInsensitive); };
    // The order of the tests matters: "block" with 30 seconds left is Blocked, but with 0 left it
    // falls through to Expired, unless the text also says "banned".
    if (says("block") && remainingTime > 0)
        return Verdict::Blocked;
    if (says("banned"))
        return Verdict::Banned;
    if (remainingTime > 0 && !says("ok"))
        return Verdict::Unclear;
    return says("block") ? Verdict::Expired : Verdict::Free;
}

namespace {

std::chrono::seconds secondsOf(double seconds)
{
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return std::chrono::seconds(int(std::clamp<double>(seconds, 0, INT_MAX)));
}

} // namespace

std::chrono::seconds BlockStatus::timeLeft() const
{
    return secondsOf(std::ceil(remainingTime));
}

std::chrono::seconds BlockStatus::shownLeft() const
{
    return secondsOf(std::floor(remainingTime));
}

QString blockTimeText(int seconds)
{
    return core::clockText(seconds % 86400);
}

} // namespace menu
