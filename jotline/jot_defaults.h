#pragma once
// What Jotline uses when a configuration key is missing or does not scan.
#include "services/services.h"

namespace jot {
inline const svc::Colour kDefaultBorder = svc::Rgb(236, 233, 216);
inline const svc::Colour kDefaultBackground = svc::Rgb(255, 255, 255);
inline const svc::Colour kDefaultText = svc::Rgb(0, 0, 0);
}  // namespace jot
