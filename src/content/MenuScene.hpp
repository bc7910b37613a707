#pragma once

namespace hh {

class Runtime;

// Assembles "MenuScene": the landscape with the helicopter on its pad and
// drifting clouds, the menu column on the left, the gold display and its
// button at the top right, the garage button, the level strip, and the menu
// controller with its panel templates.
class MenuScene {
 public:
  static void Build(Runtime& runtime);
};

}  // namespace hh
