/*
 * Tracks a press per held pointer and turns the frame's pointer states into handler callbacks.
 * Process drives it all: for each pointer it begins, moves and ends the press in that order, so a
 * press and release reported in the same frame still give down, up and click. The raycast in Begin
 * chooses the handler; the one in End only decides about the click. An ended press stays in the
 * list, flagged and hidden from Find, until Process finishes, so ending one does not shift the
 * others mid-loop.
 */
#include "PointerRouter.hpp"

#include <algorithm>

#include "platform/input/Input.hpp"
#include "platform/ui/Raycaster.hpp"
#include "platform/ui/Ui.hpp"

namespace hh {

namespace {
constexpr size_t kPressReserve = 11;  // the mouse and ten fingers

// Handlers may disable or destroy themselves (or each other) from a callback.
template <class Call>
void Send(const Ref<PointerHandler>& handler, Call call) {
  // Tested again for each callback: a handler that disables itself in OnPointerUp gets no
  // OnEndDrag or OnPointerClick after it.
  if (handler && handler->isActiveAndEnabled()) call(*handler);
}
}  // namespace

PointerRouter::PointerRouter() { presses_.reserve(kPressReserve); }

PointerRouter::Press* PointerRouter::Find(int pointerId) {
  for (Press& p : presses_)
    if (p.pointerId == pointerId && !p.ended) return &p;
  return nullptr;
}

const PointerRouter::Press* PointerRouter::Find(int pointerId) const {
  return const_cast<PointerRouter*>(this)->Find(pointerId);
}

// Also true when nothing handles the press, since overUi records the raycast hit and not the
// handler.
bool PointerRouter::PressBeganOnUi(int pointerId) const {
  const Press* p = Find(pointerId);
  return p && p->overUi;
}

bool PointerRouter::IsHeld(int pointerId) const { return Find(pointerId) != nullptr; }

PointerEvent PointerRouter::EventFor(const Press& press, Vec2 pixels, Ui& ui) const {
  PointerEvent e;
  e.pointerId = press.pointerId;
  e.pixelPosition = pixels;
  e.position = ui.metrics().PixelsToCanvas(pixels);
  // Measured from lastPosition, so Move has to build its event before it stores the new position.
  e.delta = e.position - press.lastPosition;
  e.pressPosition = press.pressPosition;
  e.dragging = press.dragging;
  return e;
}

void PointerRouter::Begin(const Pointer& p, Ui& ui) {
  Press press;
  press.pointerId = p.id;
  press.lastPixels = p.position;
  press.pressPosition = press.lastPosition = ui.metrics().PixelsToCanvas(p.position);
  Graphic* hit = ui.Raycast(press.pressPosition);
  press.overUi = hit != nullptr;
  press.handler = Raycaster::HandlerFor(hit);
  presses_.push_back(press);
  Ref<PointerHandler> handler = press.handler;
  PointerEvent e = EventFor(press, p.position, ui);
  Send(handler, [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void PointerRouter::Move(Press& press, const Pointer& p, Ui& ui) {
  PointerEvent e = EventFor(press, p.position, ui);
  press.lastPixels = p.position;
  press.lastPosition = e.position;
  Ref<PointerHandler> handler = press.handler;
  // The distance is taken from where the press began, not from the last event: going from (100,
  // 100) to (106, 108) is exactly 10 units and can still click.
  if (!press.dragging && Vec2::Distance(e.position, press.pressPosition) > kDragThreshold) {
    press.dragging = e.dragging = true;
    Send(handler, [&](PointerHandler& h) { h.OnBeginDrag(e); });
  }
  Send(handler, [&](PointerHandler& h) { h.OnDrag(e); });
}

void PointerRouter::End(Press& press, Vec2 pixels, bool mayClick, Ui& ui) {
  // Set before the callbacks, so IsHeld already answers false inside OnPointerUp.
  press.ended = true;
  PointerEvent e = EventFor(press, pixels, ui);
  Ref<PointerHandler> handler = press.handler;
  Send(handler, [&](PointerHandler& h) { h.OnPointerUp(e); });
  // Without a drag, the point is raycast again after OnPointerUp, and the click needs the same
  // handler to be found there.
  if (press.dragging) {
    Send(handler, [&](PointerHandler& h) { h.OnEndDrag(e); });
  } else if (mayClick && handler && Raycaster::HandlerFor(ui.Raycast(e.position)) == handler.get()) {
    Send(handler, [&](PointerHandler& h) { h.OnPointerClick(e); });
  }
}

void PointerRouter::Process(const std::vector<Pointer>& pointers, Ui& ui) {
  // Only Begin adds presses, so a press found after it stays put through the
  // handlers' calls.
  for (const Pointer& p : pointers) {
    if (p.pressedThisFrame) {
      // A new press under an id still held replaces the old one, which is closed at its last known
      // pixels without a click.
      if (Press* stale = Find(p.id)) End(*stale, stale->lastPixels, false, ui);
      Begin(p, ui);
    }
    Press* press = Find(p.id);
    if (!press) continue;
    if (!p.pressedThisFrame && p.position != press->lastPixels) Move(*press, p, ui);
    press = Find(p.id);
    if (press && !p.down) End(*press, p.position, true, ui);
  }
  // A pointer that vanished without a release (the window lost focus) clicks nothing.
  for (size_t i = 0; i < presses_.size(); ++i) {
    Press& press = presses_[i];
    if (press.ended) continue;
    bool present = std::any_of(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == press.pointerId; });
    if (!present) End(press, press.lastPixels, false, ui);
  }
  std::erase_if(presses_, [](const Press& p) { return p.ended; });
}

}  // namespace hh
