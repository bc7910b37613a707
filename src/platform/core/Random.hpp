#pragma once
#include <cstdint>
#include <random>

namespace hh {

// The one random source of the game. Every draw goes through it, so a seed
// makes a whole run repeatable.
class Random {
 public:
  static void Seed(uint64_t seed);
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in [min, max), as an index draw: Range(0, n) never returns n.
  static int RangeInt(int min, int maxExclusive);
  static float Value() { return Range(0.0f, 1.0f); }

 private:
  static std::mt19937_64& Engine();
};

}  // namespace hh
