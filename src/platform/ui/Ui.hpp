#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineModule.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/ScreenMetrics.hpp"
#include "platform/ui/UiPainter.hpp"

namespace hh {

class Canvas;
class FontLibrary;
class Graphic;

// The interface module: routes the frame's pointers to the controls under them
// (PollInput, after Input has read them) and draws the enabled canvases over
// the world (Render, after Graphics has drawn it), lower sortingOrder first.
// Without Graphics (logic tests) it does everything but draw, on a screen of
// the size set for tests or 1280x720.
class Ui : public EngineModule {
 public:
  Ui();
  ~Ui() override;

  // The current runtime's interface module, or null.
  static Ui* Find();

  // A screen size that wins over the window's, for tests and headless tools.
  void SetScreenSizeForTests(int width, int height);
  ScreenMetrics metrics() const;
  FontLibrary& fonts() { return *fonts_; }

  // The topmost raycast target at a canvas point, or null.
  Graphic* Raycast(Vec2 canvasPoint);
  // The pointer is over the interface: its press began on an element, or, when
  // it is not held, it is over one now. World controls (tapping the level)
  // check this so that a tap on a button does not also land in the world.
  bool IsPointerOverUi(int pointerId);

  void PollInput() override;
  void Render() override;
  void OnSceneUnloaded() override;

 private:
  friend class Canvas;
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Lowest sortingOrder first; the reverse is the order for hits.
  const std::vector<Canvas*>& SortedCanvases();

  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> sorted_;
  std::vector<Canvas*> topFirst_;
  unsigned nextSequence_ = 0;
  std::optional<ScreenMetrics> testScreen_;
  std::unique_ptr<FontLibrary> fonts_;
  PointerRouter router_;
  UiPainter painter_;
};

}  // namespace hh
