#pragma once
#include "platform/core/Prefab.hpp"

namespace hh {

class GameObject;

// The gold-change overlay: the old amount (first text) counts towards the new
// total above the scene's gold display while the change (second text) counts
// down below it; then the old amount drops onto the display and the overlay
// fades out on the animator's "hide". Its origin is the display's centre
// (GlobalFunctions places it there), and the old amount's anchor lies 160
// units to the right of it, so the old amount lands on the display at (-160, 4).
class GoldOverlayPrefab {
 public:
  static Prefab Make();
  static void Build(GameObject& root);
};

}  // namespace hh
