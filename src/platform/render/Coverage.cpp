/*
 * Sorts a surface's pixels into square cells by alpha: one pass collects what each cell contains
 * as bits, a second turns the bits into a kind.
 */
#include "platform/render/Coverage.hpp"

#include <algorithm>

#include <SDL.h>

namespace hh {

bool Coverage::AllOpaque() const {
  // all_of is true for an empty range, so a picture without cells needs its own check.
  return !cells.empty() && std::all_of(cells.begin(), cells.end(), [](uint8_t k) { return k == kOpaque; });
}

Coverage Coverage::Of(const SDL_Surface* surface) {
  Coverage c;
  const Uint32 alpha = surface->format->Amask;
  if (alpha == 0 || surface->format->BytesPerPixel != sizeof(Uint32) || surface->w <= 0 || surface->h <= 0) return c;
  // Rounds up, so a width of 100 gives 2 columns, the last covering 36 pixels.
  c.columns = (surface->w + kCell - 1) / kCell;
  c.rows = (surface->h + kCell - 1) / kCell;
  // Bit 0: a clear pixel was seen, bit 1: an opaque one, bit 2: one in between.
  std::vector<uint8_t> seen(static_cast<size_t>(c.columns * c.rows), 0);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    uint8_t* cellRow = &seen[static_cast<size_t>((y / kCell) * c.columns)];
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 a = row[x] & alpha;
      cellRow[x / kCell] |= a == 0 ? 1 : a == alpha ? 2 : 4;
    }
  }
  c.cells.resize(seen.size());
  // Clear and opaque pixels together give 3, hence mixed.
  for (size_t i = 0; i < seen.size(); ++i) c.cells[i] = seen[i] == 1 ? kClear : seen[i] == 2 ? kOpaque : kMixed;
  return c;
}

}  // namespace hh
