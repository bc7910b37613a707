#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// The services object that lives for the whole run, across every scene load.
// Coming back to the launch scene must not make a second one.
class GlobalFunctions : public Component {
 public:
  static constexpr const char* kTag = "GlobalFunctions";

  void Awake() override;
};

}  // namespace hh
