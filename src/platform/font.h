#pragma once
// A font as a window's design names it; the host maps a face it lacks to a
// close installed one of the same size.
#include <string>

namespace plat {

struct Font {
  std::string face = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  friend bool operator==(const Font&, const Font&) = default;
};

inline Font sansBold(double size = 8.25) { return Font{"MS Sans Serif", size, true, false, false}; }

}  // namespace plat
