#include "TransformSignature.hpp"

#include "platform/core/Transform.hpp"

namespace hh {

namespace {
// FNV-1a over each link's revision and identity: the identity makes a move to
// another parent show even when the revisions happen to add up the same.
constexpr uint64_t kOffsetBasis = 1469598103934665603ull;
constexpr uint64_t kPrime = 1099511628211ull;
}  // namespace

uint64_t TransformSignature::Of(const Transform& transform, const Transform* stopAt) {
  uint64_t h = kOffsetBasis;
  for (const Transform* t = &transform; t && t != stopAt; t = t->parent()) {
    h = (h ^ t->revision()) * kPrime;
    h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t))) * kPrime;
  }
  return h;
}

}  // namespace hh
