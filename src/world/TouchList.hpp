#pragma once
#include <string_view>
#include <vector>

namespace hh {

class Collider2D;
class GameObject;

// Which objects touch a trigger area (those with a given tag, or any when the
// tag is empty). Reports come per pair of colliders, but a load with two
// shapes, or a shot that meets both the solid shape and the trigger area of a
// wall, is still one thing: it arrives with its first pair and leaves with its
// last.
class TouchList {
 public:
  explicit TouchList(std::string_view tag = {}) : tag_(tag) { touching_.reserve(kReserve); }

  // True when this pair brings a new object of the tag into the area.
  bool Arrives(const Collider2D& other);
  // True when this pair was the last one of its object.
  bool Leaves(const Collider2D& other);
  int count() const { return static_cast<int>(touching_.size()); }

 private:
  struct Touch {
    const GameObject* object;
    int pairs;
  };
  static constexpr size_t kReserve = 4;

  std::string_view tag_;
  std::vector<Touch> touching_;
};

}  // namespace hh
