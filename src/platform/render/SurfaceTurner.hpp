#pragma once

struct SDL_Surface;

namespace hh {

// Turns a picture on the CPU. The software renderer turns a picture on every
// draw at great cost; pictures turned once per angle step and then copied
// upright cost little more than unturned ones.
class SurfaceTurner {
 public:
  // A new ARGB8888 surface holding source stretched to width x height, mirrored
  // as asked, then turned anticlockwise by degrees on screen, with a margin
  // for the smoothed edge; the turned picture's centre is the surface's centre.
  // Null if there is no memory.
  static SDL_Surface* Turn(SDL_Surface* source, int width, int height, float degrees, bool mirrorX, bool mirrorY);
  // The size of that surface.
  static void TurnedSize(int width, int height, float degrees, int* outWidth, int* outHeight);
};

}  // namespace hh
