#pragma once
#include <cstdint>

namespace hh {

class Transform;

// A fingerprint of a transform and its parents up to (not including) `stopAt`:
// it changes whenever code moves, turns, scales or re-parents any of them.
// Physics compares it with the one it took after writing a pose itself, so it
// can tell a teleport by game code from its own writes.
class TransformSignature {
 public:
  static uint64_t Of(const Transform& transform, const Transform* stopAt = nullptr);
};

}  // namespace hh
