#include "GateBar.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Collider2D.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {

// A layout disarms an area before the level's first frame, so what the
// trigger says now is what the layout wanted.
void GateBar::Start() {
  lowered_ = transform().localPosition();
  disarmed_ = loseTrigger && loseTrigger->activated;
  if (disarmed_) transform().SetLocalPosition(lowered_ + raise);
}

void GateBar::Update() {
  const bool open = disarmed_ || !gate->enabled();
  const Vec2 target = open ? lowered_ + raise : lowered_;
  const Vec2 at = transform().localPosition();
  const Vec2 d = target - at;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  if (distance < 1e-4f) return;
  const float travel = std::min(distance, speed * Time::deltaTime());
  transform().SetLocalPosition(at + d * (travel / distance));
}

}  // namespace hh
