#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;

namespace hh {

class TextureCache;

// Copies a picture of the texture cache onto the target. A 1:1 copy of a
// picture whose coverage is known goes cell by cell, only over the part that
// is on the target: clear cells are skipped and opaque ones copied without
// blending. Anything else is one copy, blended unless the picture and the
// tint are opaque. The copies leave the tint set on the textures.
class PictureCopier {
 public:
  static void Copy(SDL_Renderer* renderer, const TextureCache& textures, SDL_Texture* texture, const SDL_Rect* src,
                   const SDL_Rect& dst, SDL_Color tint, int targetW, int targetH);
  // Around any other drawing of a cached texture whose colours let what is
  // below show through: a texture kept unblended blends for it. True when
  // EndSeeThrough must put it back.
  static bool BeginSeeThrough(const TextureCache& textures, SDL_Texture* texture, bool seeThrough);
  static void EndSeeThrough(SDL_Texture* texture, bool begun);
};

}  // namespace hh
