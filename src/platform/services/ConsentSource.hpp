#pragma once

namespace hh {

// Where the player is, as far as consent rules go.
class ConsentSource {
 public:
  static constexpr int kInsideEEA = 1;
  static constexpr int kOutsideEEA = 0;
  static constexpr int kUnknown = -1;

  virtual ~ConsentSource() = default;
  // kInsideEEA, kOutsideEEA or kUnknown.
  virtual int IsEEA() const = 0;
};

}  // namespace hh
