#pragma once
// How a hover button looks in each state: the 64 shades of its face, which shade each pixel row
// takes, and which frame it wears. The Windows side paints with these.
#include "services/services.h"

namespace lib {

inline constexpr int kHoverShades = 64;

// Shade k (0 .. 63) of the face. Emphasised: focused, pressed or the default button.
svc::Colour HoverShade(int k, bool hovered, bool emphasised);
// The shade of the pixel row y of a face `height` rows high.
int HoverShadeOfRow(int y, int height);

enum class HoverFrame { kNone, kWarm, kCool };
// Warm while the mouse is over the button, cool while it has the focus, else none.
HoverFrame HoverFrameOf(bool hovered, bool focused);

}  // namespace lib
