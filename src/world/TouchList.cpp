#include "TouchList.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"

namespace hh {

bool TouchList::Arrives(const Collider2D& other) {
  if (!tag_.empty() && !other.CompareTag(tag_)) return false;
  const GameObject* object = &other.gameObject();
  for (Touch& t : touching_) {
    if (t.object != object) continue;
    ++t.pairs;
    return false;
  }
  touching_.push_back({object, 1});
  return true;
}

bool TouchList::Leaves(const Collider2D& other) {
  // A load that changed its tag while inside (the hook retags some loads) still
  // has to be let go of, so the exit looks at the object, not the tag.
  const GameObject* object = &other.gameObject();
  auto it = std::find_if(touching_.begin(), touching_.end(), [&](const Touch& t) { return t.object == object; });
  if (it == touching_.end()) return false;
  if (--it->pairs > 0) return false;
  *it = touching_.back();
  touching_.pop_back();
  return true;
}

}  // namespace hh
