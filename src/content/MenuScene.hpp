#pragma once
#include <vector>

#include "platform/render/PicturePreparer.hpp"

namespace hh {

class Runtime;

// Assembles "MenuScene": the landscape with the helicopter on its pad and
// drifting clouds, the menu column on the left, the gold display and its
// button at the top right, the garage button, the level strip, and the menu
// controller with its panel templates.
class MenuScene {
 public:
  static void Build(Runtime& runtime);
  // The menu's biggest pictures as its first frame draws them, for the launch
  // to prepare during its pause.
  static std::vector<PicturePreparer::Picture> BigPictures();
};

}  // namespace hh
