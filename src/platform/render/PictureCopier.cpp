/*
 * Copies a picture onto the target, cell by cell where its coverage is known and the copy is 1:1.
 * Clear cells are skipped, opaque ones are drawn from the solid twin under an opaque tint, and the
 * others from the texture itself. Scaled copies and textures without coverage go out in one piece,
 * bracketed by BeginSeeThrough and EndSeeThrough.
 */
#include "platform/render/PictureCopier.hpp"

#include <algorithm>

#include <SDL.h>

#include "platform/render/Coverage.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {

namespace {
void CopyPart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color tint) {
  // Set on every copy, changed only when the tint changes: see TextureCache::SolidTwin.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopy(renderer, texture, &src, &dst);
}
}  // namespace

void PictureCopier::Copy(SDL_Renderer* renderer, const TextureCache& textures, SDL_Texture* texture, const SDL_Rect* src,
                         const SDL_Rect& dst, SDL_Color tint, int targetW, int targetH) {
  int textureW = 0, textureH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
  const SDL_Rect whole{0, 0, textureW, textureH};
  const SDL_Rect s = src ? *src : whole;
  // A see-through tint blends even the opaque cells.
  SDL_Texture* solid = tint.a == SDL_ALPHA_OPAQUE ? textures.SolidTwin(texture) : nullptr;
  // From here solid is always usable; without a separate twin, opaque and mixed cells draw from
  // the same texture.
  if (!solid) solid = texture;
  const Coverage* coverage = textures.CoverageOf(texture);
  if (!coverage || s.w != dst.w || s.h != dst.h) {
    const bool begun = BeginSeeThrough(textures, texture, tint.a != SDL_ALPHA_OPAQUE);
    CopyPart(renderer, textures.IsOpaque(texture) ? solid : texture, s, dst, tint);
    EndSeeThrough(texture, begun);
    return;
  }
  // The part on the target, in the texture's pixels; offset maps it back.
  const int left = std::max(dst.x, 0), top = std::max(dst.y, 0);
  const int right = std::min(dst.x + dst.w, targetW), bottom = std::min(dst.y + dst.h, targetH);
  const int offsetX = dst.x - s.x, offsetY = dst.y - s.y;
  // With s.x = 0 and dst.x = -20, offsetX is -20 and left is 0, so x0 is 20: the first 20 columns
  // are off the target.
  const int x0 = left - offsetX, x1 = right - offsetX, y0 = top - offsetY, y1 = bottom - offsetY;
  constexpr int kCell = Coverage::kCell;
  // Dividing the last pixel, y1 - 1, keeps an edge that falls on a cell boundary from pulling in
  // the next row.
  for (int row = y0 / kCell; y1 > y0 && row <= (y1 - 1) / kCell; ++row) {
    const int rowTop = std::max(y0, row * kCell), rowBottom = std::min(y1, (row + 1) * kCell);
    for (int column = x0 / kCell; x1 > x0 && column <= (x1 - 1) / kCell;) {
      const Coverage::Kind kind = coverage->At(column, row);
      // Neighbouring cells of one kind become a single copy; the scan itself advances column, so
      // the outer loop has no step.
      const int first = column;
      while (column <= (x1 - 1) / kCell && coverage->At(column, row) == kind) ++column;
      if (kind == Coverage::kClear) continue;
      // The end cells may reach past the visible part, so the run is trimmed to it.
      const int runLeft = std::max(x0, first * kCell), runRight = std::min(x1, column * kCell);
      const SDL_Rect part{runLeft, rowTop, runRight - runLeft, rowBottom - rowTop};
      const SDL_Rect onTarget{runLeft + offsetX, rowTop + offsetY, part.w, part.h};
      CopyPart(renderer, kind == Coverage::kOpaque ? solid : texture, part, onTarget, tint);
    }
  }
}

bool PictureCopier::BeginSeeThrough(const TextureCache& textures, SDL_Texture* texture, bool seeThrough) {
  // Just a texture that is its own twin is switched to blending; the result tells EndSeeThrough
  // whether to undo it.
  if (!seeThrough || !texture || textures.SolidTwin(texture) != texture) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return true;
}

void PictureCopier::EndSeeThrough(SDL_Texture* texture, bool begun) {
  // Pass the value BeginSeeThrough returned: true for a texture it left alone would turn that
  // texture's blending off.
  if (begun) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

}  // namespace hh
