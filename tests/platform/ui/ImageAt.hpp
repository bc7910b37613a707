#pragma once
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hh::testing {

// An image of one colour with its bottom left corner at a point of its
// parent, measured from the parent's bottom left.
inline Image* ImageAt(Runtime& rt, GameObject& parent, Vec2 corner, Vec2 size, Color color) {
  GameObject* o = rt.CreateObject("Image", &parent.transform());
  RectTransform* r = o->AddComponent<RectTransform>();
  r->SetAnchor({0.0f, 0.0f});
  r->pivot = {0.0f, 0.0f};
  r->anchoredPosition = corner;
  r->sizeDelta = size;
  Image* image = o->AddComponent<Image>();
  image->color = color;
  return image;
}

}  // namespace hh::testing
