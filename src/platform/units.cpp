/*
 * Turns a stored colour into one that can be painted: plain values keep their low 24 bits, system
 * values map to a fixed desktop palette, and an unlisted system value becomes black.
 */
#include "platform/units.h"

namespace plat {

Colour resolveColour(Colour c) {
  if (!isSystemColour(c)) return c & 0x00FFFFFF;
  switch (c) {
    case kSysButtonFace: return 0x00C0C0C0;
    case kSysButtonText: return 0x00000000;
    case kSysWindowText: return 0x00000000;
    case kSysWindow: return 0x00FFFFFF;
    case kSysHighlight: return 0x00800000;
    case kSysHighlightText: return 0x00FFFFFF;
    case kSysGrayText: return 0x00808080;
    default: return 0x00000000;
  }
}

}  // namespace plat
