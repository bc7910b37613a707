#pragma once
#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace hh {

// What lies under a full-screen panel: the world and the interface drawn
// before the panel's full-screen fill (its dimming), fill included, kept as
// one picture. The world keeps running under the panel, so the picture is
// drawn afresh every kRefreshFrames frames, which a player sees as smooth
// enough through the dimming; in between, it is copied instead of drawing all
// of that again. A software renderer gains most of a frame by it; others do
// not read back and never freeze.
class FrozenBackdrop {
 public:
  static constexpr uint64_t kRefreshFrames = 6;  // ten times a second

  FrozenBackdrop() = default;
  ~FrozenBackdrop();
  FrozenBackdrop(const FrozenBackdrop&) = delete;
  FrozenBackdrop& operator=(const FrozenBackdrop&) = delete;

  // Graphics, before drawing frame `frame` on a target of width x height:
  // true when the picture will stand in for the world this frame.
  bool BeginFrame(SDL_Renderer* renderer, bool software, uint64_t frame, int width, int height, bool mustRefresh);
  // Everything before the fill is left out this frame (the painter clips it away).
  bool reusing() const { return reusing_ && !met_; }
  // The painter, at a fill of the whole target in colour rgba (packed):
  // true when the fill has been taken care of, by copying the picture in its
  // place; false when the painter must draw it and then call Capture().
  bool AtFill(uint32_t rgba);
  void Capture(uint32_t rgba);
  // The painter, after the last canvas: false when this frame left out its
  // world for a fill that never came (the panel closed), so it must be drawn again.
  bool EndFrame();
  // The next frame is drawn in full (a screenshot of exactly now, a new target).
  void Forget() { valid_ = false; }

 private:
  void Release();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;
  SDL_Surface* readBack_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  uint64_t frame_ = 0;
  uint64_t capturedFrame_ = 0;
  uint32_t fill_ = 0;
  bool software_ = false;
  bool valid_ = false;
  bool reusing_ = false;
  bool met_ = false;  // this frame's first full-screen fill has been seen
  bool captureDue_ = false;  // it was drawn, not copied: what is on the target is the new picture
};

}  // namespace hh
