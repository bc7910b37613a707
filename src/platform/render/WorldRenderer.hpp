#pragma once
#include <memory>
#include <vector>

namespace hh {

class Camera;
class Graphics;
class Renderer;
struct DrawContext;
struct WorldScratch;

// Draws the world's renderers through each active camera, back to front.
// Renderers sign in and out themselves, so a frame never searches the scene.
class WorldRenderer {
 public:
  explicit WorldRenderer(Graphics& graphics);
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  size_t rendererCount() const { return renderers_.size(); }
  // Renderers drawn (not culled) by the last Draw, over all cameras.
  int drawnLastFrame() const { return drawn_; }

  // Who turns sprites: the software renderer turns each one on every draw,
  // slowly, so by default pictures are turned once per angle step on the CPU
  // there, and by the renderer elsewhere. Tests pick either to check both.
  enum class Turning { Automatic, Cpu, Renderer };
  void SetTurning(Turning turning) { turning_ = turning; }

  void Draw();

 private:
  void DrawThrough(const Camera& camera);

  Graphics& graphics_;
  std::vector<Renderer*> renderers_;
  std::vector<Renderer*> sorted_;
  std::vector<Camera*> cameras_;
  std::unique_ptr<WorldScratch> scratch_;
  int drawn_ = 0;
  Turning turning_ = Turning::Automatic;
};

}  // namespace hh
