#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vec2.hpp"

namespace hh {

class Canvas;
class GameObject;
class Runtime;

// Looks at the interface the way a player sees it, for scripts and reports:
// which element of a name is on top, and which panels are open.
class InterfaceProbe {
 public:
  // Centre, in canvas units, of the topmost active element named `name`: the
  // highest canvas first, then the one drawn last within it.
  static std::optional<Vec2> Centre(const Runtime& runtime, const std::string& name);
  // Names of the active objects under the canvases whose name ends in "Panel",
  // lowest canvas first, in drawing order.
  static std::vector<std::string> OpenPanels(const Runtime& runtime);

 private:
  // Lowest sortingOrder first; ties in the order the canvases were made.
  static std::vector<Canvas*> CanvasesBottomFirst(const Runtime& runtime);
  static void Collect(GameObject& object, const std::string* name, std::vector<GameObject*>& out);
};

}  // namespace hh
