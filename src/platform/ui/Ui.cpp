/*
 * Keeps the list of registered canvases and serves input and drawing from it. SortedCanvases gives
 * the drawing order, and Raycast walks the same order backwards, so the canvas drawn last is hit
 * first. PollInput hands the pointers to the router, whose record of held presses IsPointerOverUi
 * asks before it casts a ray itself.
 */
#include "Ui.hpp"

#include <algorithm>

#include "platform/core/Runtime.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasRenderer.hpp"
#include "platform/ui/FontLibrary.hpp"
#include "platform/ui/Raycaster.hpp"

namespace hh {

namespace {
constexpr size_t kCanvasReserve = 16;
}

Ui::Ui() : fonts_(std::make_unique<FontLibrary>()) {
  canvases_.reserve(kCanvasReserve);
  sorted_.reserve(kCanvasReserve);
  topFirst_.reserve(kCanvasReserve);
}

Ui::~Ui() = default;

Ui* Ui::Find() { return Runtime::HasCurrent() ? Runtime::Current().GetModule<Ui>() : nullptr; }

void Ui::SetScreenSizeForTests(int width, int height) {
  testScreen_ = ScreenMetrics{static_cast<float>(width), static_cast<float>(height)};
}

ScreenMetrics Ui::metrics() const {
  if (testScreen_) return *testScreen_;
  if (Graphics* g = Graphics::Find(); g && g->width() > 0 && g->height() > 0)
    return {static_cast<float>(g->width()), static_cast<float>(g->height())};
  return {};
}

void Ui::Register(Canvas& canvas) {
  // Registering twice keeps the first sequence number. A canvas that unregisters and returns gets
  // a new one, and so moves above others of equal sortingOrder.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
  canvas.enableSequence_ = nextSequence_++;
  canvases_.push_back(&canvas);
}

void Ui::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

// Rebuilt on every call, so a changed sortingOrder counts at once. The returned reference is to a
// shared list that the next call overwrites.
const std::vector<Canvas*>& Ui::SortedCanvases() {
  sorted_.clear();
  for (Canvas* c : canvases_)
    if (c->isRootCanvas()) sorted_.push_back(c);
  std::sort(sorted_.begin(), sorted_.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->enableSequence_ < b->enableSequence_;
  });
  return sorted_;
}

Graphic* Ui::Raycast(Vec2 canvasPoint) {
  const std::vector<Canvas*>& sorted = SortedCanvases();
  topFirst_.assign(sorted.rbegin(), sorted.rend());
  return Raycaster::Raycast(topFirst_, canvasPoint);
}

bool Ui::IsPointerOverUi(int pointerId) {
  // A held pointer is judged by where its press began, even if it has moved since.
  if (router_.IsHeld(pointerId)) return router_.PressBeganOnUi(pointerId);
  Input* input = Input::Find();
  if (!input) return false;
  for (const Pointer& p : input->pointers())
    if (p.id == pointerId) return Raycast(metrics().PixelsToCanvas(p.position)) != nullptr;
  return false;
}

void Ui::PollInput() {
  if (Input* input = Input::Find()) router_.Process(input->pointers(), *this);
}

void Ui::Render() {
  Graphics* g = Graphics::Find();
  if (!g || !g->renderer()) return;
  // A false result from EndFrame means that this pass cannot stand as the frame; the world and the
  // canvases are then drawn once more, and the second result is not checked.
  auto drawCanvases = [&] {
    painter_.Begin(g->renderer(), g->targetGeneration(), g->textures(), metrics(), *fonts_, &g->frozen());
    for (Canvas* c : SortedCanvases()) CanvasRenderer::Draw(*c, painter_);
    painter_.End();
    return g->frozen().EndFrame();
  };
  if (drawCanvases()) return;
  // The world was left out for a panel that has closed since: draw the frame in full.
  g->DrawWorld();
  drawCanvases();
}

void Ui::OnSceneUnloaded() { router_.Clear(); }

}  // namespace hh
