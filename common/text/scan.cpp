/*
 * Turns stored text into numbers and back. The readers go through ReadNumber, which moves a
 * pointer along so that Colour can take three numbers in a row. Each output is written only once
 * its whole scan succeeds.
 */
#include "text/scan.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace scan {
namespace {

// Reads one "%ld" number at `p`; advances `p` past it. Out-of-range values clamp.
bool ReadNumber(const char*& p, long& value) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(p, &end, 10);
  // With no digits strtol leaves end at p: "" and "abc" stop here, value untouched.
  if (end == p) return false;
  value = v;
  p = end;
  return true;
}

// With a 64-bit long, 3000000000 becomes 2147483647 rather than wrapping.
int ClampToInt(long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

}  // namespace

bool Long(const std::string& text, long& value) {
  const char* p = text.c_str();
  return ReadNumber(p, value);
}

bool Int(const std::string& text, int& value) {
  long v;
  if (!Long(text, v)) return false;
  value = ClampToInt(v);
  return true;
}

bool Colour(const std::string& text, svc::Colour& colour) {
  const char* p = text.c_str();
  long rgb[3];
  for (int i = 0; i < 3; ++i) {
    // The comma must follow the digits at once: "1, 2,3" scans, "1 ,2,3" does not.
    if (i > 0 && *p++ != ',') return false;
    if (!ReadNumber(p, rgb[i])) return false;
  }
  colour = svc::Rgb(ClampToInt(rgb[0]), ClampToInt(rgb[1]), ClampToInt(rgb[2]));
  return true;
}

std::string FormatLong(long value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld", value);
  return buf;
}

std::string FormatColour(svc::Colour colour) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d,%d,%d", svc::Red(colour), svc::Green(colour), svc::Blue(colour));
  return buf;
}

}  // namespace scan
