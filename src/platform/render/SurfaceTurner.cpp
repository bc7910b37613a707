/*
 * Builds a turned copy of a picture by walking the output pixels and asking which point of the
 * source lands on each, which leaves no holes. Turn sizes its surface with TurnedSize, undoes the
 * turn, the mirroring and the stretch for each pixel centre, and lets Bilinear blend the four
 * nearest texels.
 */
#include "platform/render/SurfaceTurner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SDL.h>

#include "platform/core/Mathf.hpp"

namespace hh {

namespace {
// One pixel each side for the smoothed edge.
constexpr int kMargin = 2;

struct Premultiplied {
  float a = 0, r = 0, g = 0, b = 0;
};

Premultiplied Texel(const SDL_Surface* s, int x, int y) {
  // Outside the picture counts as clear, so its border fades out over the margin rather than
  // ending in steps.
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  const Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
  const float a = static_cast<float>((p >> 24) & 0xff);
  const float k = a / 255.0f;
  return {a, ((p >> 16) & 0xff) * k, ((p >> 8) & 0xff) * k, (p & 0xff) * k};
}

// Filtering straight alpha would let the colour of clear pixels bleed into
// edges; filtering premultiplied colour does not.
Uint32 Bilinear(const SDL_Surface* s, float x, float y) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const Premultiplied t[4] = {Texel(s, x0, y0), Texel(s, x0 + 1, y0), Texel(s, x0, y0 + 1), Texel(s, x0 + 1, y0 + 1)};
  const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
  Premultiplied m;
  for (int i = 0; i < 4; ++i) {
    m.a += t[i].a * w[i];
    m.r += t[i].r * w[i];
    m.g += t[i].g * w[i];
    m.b += t[i].b * w[i];
  }
  // Leaving here also keeps the division below from a zero alpha.
  if (m.a < 0.5f) return 0;
  const float k = 255.0f / m.a;
  auto channel = [](float v) { return static_cast<Uint32>(std::min(255.0f, v + 0.5f)); };
  return (channel(m.a) << 24) | (channel(m.r * k) << 16) | (channel(m.g * k) << 8) | channel(m.b * k);
}
}  // namespace

// A 100x50 picture at 90 degrees gives 50 + 4 by 100 + 4, so 54x104; the small subtraction keeps
// float noise in the cosine from rounding 50 up to 51.
void SurfaceTurner::TurnedSize(int width, int height, float degrees, int* outWidth, int* outHeight) {
  const float radians = degrees * Mathf::kDeg2Rad;
  const float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
  *outWidth = static_cast<int>(std::ceil(width * c + height * s - 1e-3f)) + 2 * kMargin;
  *outHeight = static_cast<int>(std::ceil(width * s + height * c - 1e-3f)) + 2 * kMargin;
}

SDL_Surface* SurfaceTurner::Turn(SDL_Surface* source, int width, int height, float degrees, bool mirrorX, bool mirrorY) {
  // Texel reads 32-bit ARGB words, so any other format is converted first; source stays the
  // caller's, and only the converted copy is freed below.
  SDL_Surface* src = source->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? source
                         : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!src) return nullptr;
  int tw = 0, th = 0;
  TurnedSize(width, height, degrees, &tw, &th);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) {
    const float radians = degrees * Mathf::kDeg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    const float toSourceX = static_cast<float>(src->w) / static_cast<float>(width);
    const float toSourceY = static_cast<float>(src->h) / static_cast<float>(height);
    SDL_LockSurface(src);
    for (int y = 0; y < th; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
      for (int x = 0; x < tw; ++x) {
        // From the turned picture back to the upright one; screen y runs down,
        // so an anticlockwise turn on screen is a clockwise one in these axes.
        const float dx = static_cast<float>(x) + 0.5f - tw * 0.5f, dy = static_cast<float>(y) + 0.5f - th * 0.5f;
        // At 90 degrees a pixel right of the centre reads the source below its centre. Mirroring
        // comes after the turn is undone, so the picture is mirrored first and then turned.
        float ux = dx * c - dy * s, uy = dx * s + dy * c;
        if (mirrorX) ux = -ux;
        if (mirrorY) uy = -uy;
        // The half pixel leads from pixel centres to texel indices: unturned and unstretched,
        // output pixel kMargin lands exactly on texel 0.
        row[x] = Bilinear(src, (ux + width * 0.5f) * toSourceX - 0.5f, (uy + height * 0.5f) * toSourceY - 0.5f);
      }
    }
    SDL_UnlockSurface(src);
  }
  if (src != source) SDL_FreeSurface(src);
  return out;
}

}  // namespace hh
