#pragma once
#include <string_view>

namespace hh {

// The document size of an SVG, read from its root element the way the
// rasteriser reads it (width and height, else the viewBox; lengths in px or
// absolute units at 96 per inch), so that knowing a picture's shape costs no
// rasterisation. False where the root element gives no size it can be sure
// of (percentages, font-relative units, no root element).
class SvgSize {
 public:
  static bool Read(std::string_view svg, int* width, int* height);
};

}  // namespace hh
