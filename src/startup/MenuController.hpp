#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// The main menu's actions. For now Play goes on with the level the save
// record holds, or the first level when it holds none; the level chooser
// will pick one later.
class MenuController : public Component {
 public:
  static constexpr int kFirstLevel = 0;

  void Play();
};

}  // namespace hh
