#pragma once
// Number scans of stored values, with the "%d" rules: leading blanks skipped, digits up to the
// first other character. A value that does not scan leaves the caller's default in place.
#include <string>

#include "services/services.h"

namespace scan {

bool Long(const std::string& text, long& value);
bool Int(const std::string& text, int& value);
// "%d,%d,%d" as red, green, blue.
bool Colour(const std::string& text, svc::Colour& colour);

std::string FormatLong(long value);
std::string FormatColour(svc::Colour colour);

}  // namespace scan
