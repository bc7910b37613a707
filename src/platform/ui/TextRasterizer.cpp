/*
 * Paints the runs of a finished layout into one new surface. Render takes each run's bytes from
 * the text, has SDL_ttf draw them in white, and merges the result into a transparent target at the
 * place the layout gives. The text must be the one that was laid out, since runs hold byte offsets
 * into it. Plain and outline renderings made with the same layout and outline width have the same
 * size, so they can be stacked.
 */
#include "TextRasterizer.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/ui/FontLibrary.hpp"
#include "platform/ui/TextLayout.hpp"

namespace hh {

namespace {
constexpr uint32_t kOpaque = 255;
constexpr int kAlphaShift = 24;
constexpr uint32_t kWhite = 0x00FFFFFFu;

// Lays the glyph coverage of `src` over `dst` at (x, y): both are white, so only
// alpha needs combining ("over": a + b (1 - a)).
void Over(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  // Only the overlap of both surfaces is visited, so glyphs that reach past the target are cut
  // off.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
  for (int row = y0; row < y1; ++row) {
    // The pitch counts bytes, so the row is found before the cast to pixels.
    auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + (row - y) * src->pitch);
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + row * dst->pitch);
    for (int col = x0; col < x1; ++col) {
      uint32_t a = s[col - x] >> kAlphaShift;
      if (a == 0) continue;
      uint32_t b = d[col] >> kAlphaShift;
      // Adding half of 255 rounds the division: a = b = 128 gives 128 + 64 = 192. The result
      // cannot pass 255.
      uint32_t out = a + (b * (kOpaque - a) + kOpaque / 2) / kOpaque;
      d[col] = (out << kAlphaShift) | kWhite;
    }
  }
}

// For a line of 150 in a layout of 200, the space of 50 gives offsets 0, 25 and 50.
int LineOffset(TextRasterizer::Align align, int space) {
  switch (align) {
    case TextRasterizer::Align::Left: return 0;
    case TextRasterizer::Align::Center: return space / 2;
    case TextRasterizer::Align::Right: return space;
  }
  return 0;
}
}  // namespace

SDL_Surface* TextRasterizer::Render(FontLibrary& fonts, std::string_view text, const TextLayout& layout, Align align,
                                    int outline, bool asOutline) {
  if (layout.width() <= 0 || layout.height() <= 0) return nullptr;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, layout.width() + 2 * outline,
                                                       layout.height() + 2 * outline, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) throw std::runtime_error(std::string("text surface could not be made: ") + SDL_GetError());
  SDL_FillRect(target, nullptr, 0);
  // Outline glyphs are grown on every side, so they start `outline` earlier.
  const int inset = asOutline ? 0 : outline;
  const SDL_Color white{255, 255, 255, 255};
  for (const TextLayout::Line& line : layout.lines()) {
    const int lineX = LineOffset(align, layout.width() - line.width);
    for (uint32_t k = 0; k < line.runCount; ++k) {
      const TextLayout::Run& run = layout.runs()[line.firstRun + k];
      scratch_.assign(text.substr(run.begin, run.end - run.begin));
      TTF_Font* font = fonts.Get(run.face, layout.pixelSize(), asOutline ? outline : 0);
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, scratch_.c_str(), white);
      if (!glyphs) continue;  // nothing visible in the run (spaces only)
      SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                              ? glyphs
                              : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
      if (argb) Over(argb, target, lineX + run.x + inset, layout.RunTop(line, run) + inset);
      // Without a conversion both pointers name the same surface, which must be freed just once.
      if (argb != glyphs) SDL_FreeSurface(argb);
      SDL_FreeSurface(glyphs);
    }
  }
  return target;
}

}  // namespace hh
