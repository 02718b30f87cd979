#pragma once

#include "wire/timetext.h"

namespace wire {

/// How long VIP plans 1, 2 and 3 run, in months; 0 for anything else.
int vipPlanMonths(int plan);

/// As many calendar months after the start, on the month's last day where it has no such day.
Time vipPlanEnd(Time start, int months);

} // namespace wire
