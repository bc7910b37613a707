#pragma once
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/ui/PointerEvent.hpp"
#include "platform/ui/PointerHandler.hpp"

namespace hh {

struct Pointer;
class Ui;

// Turns the frame's pointers into handler calls. Each pointer's press belongs
// to the handler under it when it began, whatever the pointer does next, so
// that a finger on the joystick and another tapping a button never mix.
class PointerRouter {
 public:
  // Canvas units a press may wander before it counts as a drag and no longer clicks.
  static constexpr float kDragThreshold = 10.0f;

  PointerRouter();

  void Process(const std::vector<Pointer>& pointers, Ui& ui);
  // Drops every press without telling the handlers (their scene is gone).
  void Clear() { presses_.clear(); }
  // The pointer is held and its press began on an interface element.
  bool PressBeganOnUi(int pointerId) const;
  bool IsHeld(int pointerId) const;

 private:
  struct Press {
    int pointerId = 0;
    Ref<PointerHandler> handler;
    Vec2 pressPosition{};
    Vec2 lastPosition{};
    Vec2 lastPixels{};
    bool dragging = false;
    bool overUi = false;
    bool ended = false;
  };
  Press* Find(int pointerId);
  const Press* Find(int pointerId) const;
  void Begin(const Pointer& p, Ui& ui);
  void Move(Press& press, const Pointer& p, Ui& ui);
  void End(Press& press, Vec2 pixels, bool mayClick, Ui& ui);
  PointerEvent EventFor(const Press& press, Vec2 pixels, Ui& ui) const;

  std::vector<Press> presses_;
};

}  // namespace hh
