#pragma once
// The timestamp that notes and datum cards carry: local time as "%d-%d-%d %d:%d" (year, month,
// day, hour, minute, no leading zeros), kept and compared as text.
#include <string>

#include "services/services.h"

// Takes the clock once. The time passes through an automation date, as the record files have
// always stored it; a time the date cannot hold gives -1 in every component.
std::string RecordTimestamp(const svc::Clock& clock);
