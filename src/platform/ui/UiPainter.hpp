#pragma once
#include <vector>

#include "platform/render/Sprite.hpp"
#include "platform/ui/Affine2.hpp"
#include "platform/ui/ImageMesh.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/ScreenMetrics.hpp"
#include "platform/ui/UiVertex.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;

namespace hh {

class FontLibrary;
class FrozenBackdrop;
class TextureCache;

// Draws interface triangles on SDL's renderer for one frame of canvases: canvas
// units to pixels, texture lookups and the clip rects of masks. Its buffers are
// kept from frame to frame.
class UiPainter {
 public:
  UiPainter();
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  // generation: the renderer's; textures of an earlier one are gone.
  // frozen: what stands in for the world under a full-screen fill, if anything.
  void Begin(SDL_Renderer* renderer, unsigned generation, TextureCache& textures, const ScreenMetrics& metrics,
             FontLibrary& fonts, FrozenBackdrop* frozen = nullptr);
  void End();

  SDL_Renderer* renderer() const { return renderer_; }
  unsigned rendererGeneration() const { return generation_; }
  const ScreenMetrics& metrics() const { return metrics_; }
  FontLibrary& fonts() const { return *fonts_; }
  // Scratch geometry for the graphic being drawn.
  ImageMesh& mesh() { return mesh_; }

  // The sprite rasterised for a size in canvas units; null when it cannot be loaded.
  SDL_Texture* SpriteTexture(const Sprite& sprite, Vec2 canvasSize);
  // Triangles in canvas units; no texture draws them in their vertex colours.
  void Draw(const std::vector<UiVertex>& triangles, SDL_Texture* texture);
  // The mesh's quads, mapped by toCanvas, in one colour. Quads that stay
  // upright (mirrored too) go to the renderer as rectangles, which the software
  // renderer of headless runs fills many times faster than triangles; their
  // edges go to the nearest pixel lines, so that neighbouring pieces meet.
  void DrawQuads(ImageMesh& mesh, const Affine2& toCanvas, Color color, SDL_Texture* texture);

  // What moves `local` (a point of an element, mapped by toCanvas) onto the
  // nearest pixel corner, in the element's units; nothing for elements that are
  // scaled or turned, which cannot land on whole pixels anyway.
  Vec2 PixelSnap(const Affine2& toCanvas, Vec2 local) const;

  // Masks: drawing is kept inside the intersection of the pushed rects.
  void PushClip(const Rect& canvasRect);
  void PopClip();

 private:
  struct PixelRect {
    int x, y, w, h;
  };
  void ApplyClip();
  void DrawUpright(const ImageMesh::Quad& quad, const Affine2& toCanvas, SDL_Texture* texture, int textureW,
                   int textureH, SDL_Color tint);

  SDL_Renderer* renderer_ = nullptr;
  unsigned generation_ = 0;
  TextureCache* textures_ = nullptr;
  ScreenMetrics metrics_;
  FontLibrary* fonts_ = nullptr;
  ImageMesh mesh_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<PixelRect> clips_;
  FrozenBackdrop* frozen_ = nullptr;
  bool pixelExact_ = false;
  int targetW_ = 0;  // the target in pixels, to copy only what lands on it
  int targetH_ = 0;  // a software renderer: pictures at their drawn size
};

}  // namespace hh
