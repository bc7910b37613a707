/*
 * Keeps one list of enabled cameras and picks from it, for the current runtime, the main camera or
 * the drawing order. OnEnable and OnDisable maintain the list, whose own order carries no meaning,
 * since creation serials settle ties. Views are worked out afresh on each call from the transform
 * and the output size.
 */
#include "platform/render/Camera.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/render/Graphics.hpp"

namespace hh {

namespace {
constexpr float kFallbackWidth = 1280.0f;
constexpr float kFallbackHeight = 720.0f;

// Enabled cameras of every runtime; a handful at most, so a plain list.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
unsigned gNextSerial = 0;

bool OfCurrentRuntime(const Camera& c) {
  return Runtime::HasCurrent() && &c.gameObject().runtime() == &Runtime::Current();
}
}  // namespace

Camera::Camera() : serial_(gNextSerial++) {}

Camera::~Camera() {
  auto& list = Enabled();
  // The list holds raw pointers, so a camera still in it must leave before its memory goes.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::OnEnable() {
  auto& list = Enabled();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera* Camera::main() {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  for (Camera* c : Enabled()) {
    if (!OfCurrentRuntime(*c) || !c->isActiveAndEnabled()) continue;
    // Re-enabling moves a camera to the end of the list, so the serial decides, not the position.
    // With serials 3 (untagged), 5 and 7 (both tagged) the result is 5; with no tags it is 3.
    if (!first || c->serial_ < first->serial_) first = c;
    if (c->CompareTag(kMainTag) && (!tagged || c->serial_ < tagged->serial_)) tagged = c;
  }
  return tagged ? tagged : first;
}

void Camera::ActiveCameras(std::vector<Camera*>& out) {
  out.clear();
  for (Camera* c : Enabled())
    if (OfCurrentRuntime(*c) && c->isActiveAndEnabled()) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->serial_ < b->serial_;
  });
}

float Camera::aspect() const {
  const CameraView v = view();
  // A zero height would otherwise divide by zero.
  return v.height > 0.0f ? v.width / v.height : 1.0f;
}

CameraView Camera::view() const {
  if (Graphics* g = Graphics::Find())
    return ViewFor(static_cast<float>(g->width()), static_cast<float>(g->height()));
  return ViewFor(kFallbackWidth, kFallbackHeight);
}

CameraView Camera::ViewFor(float width, float height) const {
  return CameraView::Make(transform().position(), orthographicSize, width, height);
}

}  // namespace hh
