#pragma once
#include "platform/core/Prefab.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class GameObject;
class HelicopterManager;

// The garage's interface: the left panel (special ability and power), the
// right panel (the part swatches of the model's group, part and colour
// arrows), the bottom panel (name, previous and next helicopter, the lock and
// the buy/select button with its price), each sliding in on its animator's
// "show"; and the templates of the purchase question and the no-money notice.
class GaragePanelsPrefabs {
 public:
  // Builds the panels under the canvas, hidden, hands them to the garage and
  // binds their controls. `skidsOnScreen` is where the shown helicopter's skids
  // stand once the camera has zoomed in, in canvas units from the bottom
  // middle of the screen: the bottom panel's controls gather round it.
  static void Build(GameObject& canvas, HelicopterManager& garage, Vec2 skidsOnScreen);

  // Rects: 0 dim, 1 frame, 2 question, 4 yes, 6 no (each button, then its
  // label). Texts: 0 question, 1 yes, 2 no. Buttons: 0 yes, 1 no.
  static Prefab BuyPanel();
  // Texts: 0 the notice, 1 the button's caption. Buttons: 0 ok.
  static Prefab NoMoneyPanel();

  static constexpr int kSwatchesPerRow = 3;
};

}  // namespace hh
