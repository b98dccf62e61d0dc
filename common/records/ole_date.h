#pragma once
// Automation dates: days since midnight of 30 December 1899 as a double, the time of day in the
// fraction. Before that day the whole part counts backwards while the fraction still counts
// forwards (-1.25 is 29 December 1899, 06:00). Valid from 1 January 100 to 31 December 9999.
#include "services/services.h"

namespace ole {

// False (and `date` unchanged) when a component is out of its range.
bool ToDate(const svc::LocalTime& time, double& date);
// False (and `time` unchanged) outside the valid range. Rounds to the nearest second and fills
// the day of the week.
bool FromDate(double date, svc::LocalTime& time);

}  // namespace ole
