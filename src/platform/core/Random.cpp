#include "Random.hpp"

#include <cmath>

namespace hh {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(0x48656c6948756cULL);
  return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // 2^24 + 1 evenly spaced values from min to max, so both ends can come up.
  constexpr uint64_t kSteps = (1ULL << 24);
  uint64_t k = Engine()() % (kSteps + 1);
  float t = static_cast<float>(k) / static_cast<float>(kSteps);
  float v = min + (max - min) * t;
  return k == kSteps ? max : v;
}

int Random::RangeInt(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return min + static_cast<int>(Engine()() % span);
}

}  // namespace hh
