/*
 * Integer formulas for the face shades and the choice of frame, without any drawing.
 */
#include "libroset/hover_look.h"

namespace lib {

svc::Colour HoverShade(int k, bool hovered, bool emphasised) {
  // At k = 63 this gives 255 - 15 = 240 when hovered and 255 - 21 = 234 otherwise.
  const int redGreen = 255 - k / (hovered ? 4 : 3);
  int blueStep = 5;
  if (emphasised) blueStep = hovered ? 3 : 4;
  return svc::Rgb(redGreen, redGreen, 255 - k / blueStep);
}

int HoverShadeOfRow(int y, int height) {
  // Also keeps the division below from dividing by zero.
  if (height <= 0) return kHoverShades - 1;
  // Row 10 of 20 takes shade 10 * 63 / 20 = 31.
  const int shade = y * (kHoverShades - 1) / height;
  return shade > kHoverShades - 1 ? kHoverShades - 1 : shade;
}

HoverFrame HoverFrameOf(bool hovered, bool focused) {
  if (hovered) return HoverFrame::kWarm;
  return focused ? HoverFrame::kCool : HoverFrame::kNone;
}

}  // namespace lib
