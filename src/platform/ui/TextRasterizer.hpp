#pragma once
#include <string>
#include <string_view>

struct SDL_Surface;

namespace hh {

class FontLibrary;
class TextLayout;

// Turns a laid-out text into pixels: white glyphs with coverage in alpha, so
// that one picture serves every colour and fade (the vertex colour tints it).
// Each run is rendered by SDL_ttf with its shaped glyphs and laid over the
// others, lines aligned within the widest.
class TextRasterizer {
 public:
  enum class Align { Left, Center, Right };

  // The surface is the layout's size grown by `outline` pixels on every side.
  // With asOutline the glyphs are the outline font's (thicker by that much), for
  // the layer drawn under the text in the outline colour. The caller frees the
  // surface; null when the text has nothing to show.
  SDL_Surface* Render(FontLibrary& fonts, std::string_view text, const TextLayout& layout, Align align,
                      int outline, bool asOutline);

 private:
  std::string scratch_;
};

}  // namespace hh
