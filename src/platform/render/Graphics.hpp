#pragma once
#include <string>

#include "platform/core/Color.hpp"
#include "platform/core/EngineModule.hpp"
#include "platform/render/FrozenBackdrop.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace hh {

class TextureCache;
class WorldRenderer;

struct GraphicsOptions {
  bool headless = false;  // draw into an off-screen surface with the software renderer
  int width = 1280;
  int height = 720;
  std::string title = "Helihaul";
};

// The output: a resizable window with SDL's renderer, or an off-screen surface
// in headless runs. Render() clears and draws the world through the cameras;
// the interface module draws the canvas after it; Present() shows the frame.
class Graphics : public EngineModule {
 public:
  explicit Graphics(const GraphicsOptions& options);
  ~Graphics() override;

  // The current runtime's graphics, or null when it has none (logic tests).
  static Graphics* Find();

  int width() const { return width_; }
  int height() const { return height_; }
  bool headless() const { return headless_; }
  void Resize(int width, int height);
  void ToggleFullscreen();

  // Saved as PNG when the next frame is presented, showing exactly that frame.
  void RequestScreenshot(const std::string& path);
  // Why the last requested screenshot could not be written, cleared; empty when it was.
  std::string TakeScreenshotError();
  // Saves what has been drawn so far this frame; false with a reason on failure.
  bool SaveScreenshotNow(const std::string& path, std::string* error = nullptr);

  // Engine layer only: the interface module and the world renderer draw here.
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  WorldRenderer& world() { return *world_; }
  TextureCache& textures() { return *textures_; }
  FrozenBackdrop& frozen() { return frozen_; }
  // Clears the target and draws the world through the cameras, now.
  void DrawWorld();
  // Counts the times the renderer was made; anything holding textures of an
  // older one must drop them (the pointer alone may come back the same).
  unsigned targetGeneration() const { return generation_; }

  // One pixel of what has been drawn so far this frame; for tests and tools.
  Color ReadPixel(int x, int y);

  void Render() override;
  void Present() override;

 private:
  void CreateTarget();
  void DestroyTarget();
  void CreateWindowTarget();
  void CreateSurfaceTarget();

  bool headless_;
  int width_;
  int height_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* renderer_ = nullptr;
  WorldRenderer* world_ = nullptr;  // owned
  TextureCache* textures_ = nullptr;  // owned
  unsigned generation_ = 0;
  FrozenBackdrop frozen_;
  bool software_ = false;  // the renderer draws on the CPU
  bool videoInitialised_ = false;
  std::string title_;
  std::string screenshotPath_;
  std::string screenshotError_;
};

}  // namespace hh
