#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/ScreenMetrics.hpp"

namespace hh {

// The root of an interface: its object's hierarchy is drawn over the world and
// takes pointer presses. Canvas units match the screen's height: 720 units high
// whatever the window, as wide as the window's aspect makes it, origin at the
// bottom left, y up. Canvases with a higher sortingOrder are drawn later and hit
// first; equal orders go by the order they were enabled.
class Canvas : public Component {
 public:
  static constexpr float kReferenceHeight = ScreenMetrics::kReferenceHeight;

  int sortingOrder = 0;

  // Window pixels per canvas unit.
  float scaleFactor() const;
  Vec2 size() const;
  Rect rect() const { return {0.0f, 0.0f, size().x, size().y}; }
  // A canvas inside another one's hierarchy is drawn and hit as part of it, as
  // an ordinary element; only root canvases are sorted.
  bool isRootCanvas() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Ui;
  unsigned enableSequence_ = 0;  // set by the module; breaks sortingOrder ties
};

}  // namespace hh
