#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace hh {

// Which square cells of a picture are clear, opaque or in between. Big art
// (backdrops, clouds, hills over the sky) is mostly one or the other, and a
// copy that skips the clear cells and copies the opaque ones without blending
// costs a fraction of blending the whole picture.
struct Coverage {
  enum Kind : uint8_t { kClear, kOpaque, kMixed };
  static constexpr int kCell = 64;

  int columns = 0;
  int rows = 0;
  std::vector<uint8_t> cells;  // row by row

  Kind At(int column, int row) const { return static_cast<Kind>(cells[static_cast<size_t>(row * columns + column)]); }
  bool AllOpaque() const;
  // Of a 32-bit surface with alpha; empty (no cells) for any other.
  static Coverage Of(const SDL_Surface* surface);
};

}  // namespace hh
