/*
 * Searches the live object tree afresh on each call and keeps nothing between calls. Both queries
 * order the outermost enabled canvases from bottom to top and walk the objects below them in
 * drawing order; the search for one element then reads that order backwards to meet the topmost
 * first, while the panel list keeps it.
 */
#include "InterfaceProbe.hpp"

#include <algorithm>
#include <string_view>

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hh {

namespace {
constexpr std::string_view kPanelSuffix = "Panel";

bool IsPanelName(const std::string& n) {
  return n.size() >= kPanelSuffix.size() && std::string_view(n).substr(n.size() - kPanelSuffix.size()) == kPanelSuffix;
}
}  // namespace

std::vector<Canvas*> InterfaceProbe::CanvasesBottomFirst(const Runtime& runtime) {
  std::vector<Canvas*> canvases;
  for (const auto& o : runtime.objects()) {
    if (!o->IsAlive() || !o->activeInHierarchy()) continue;
    Canvas* c = o->GetComponent<Canvas>();
    // A canvas inside another one is drawn as part of it.
    if (c && c->enabled() && !(o->transform().parent() && o->transform().parent()->gameObject().GetComponentInParent<Canvas>()))
      canvases.push_back(c);
  }
  // Has to be stable: canvases of equal sortingOrder keep their order in the runtime's object
  // list.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

// Active objects below `object` (itself excluded) in drawing order, all of
// them or those of one name.
void InterfaceProbe::Collect(GameObject& object, const std::string* name, std::vector<GameObject*>& out) {
  for (Transform* child : object.transform().children()) {
    GameObject& o = child->gameObject();
    // Skipping an object skips everything below it too.
    if (!o.IsAlive() || !o.activeInHierarchy()) continue;
    // A null name selects panels instead. A parent goes in before its children, as it is drawn
    // beneath them.
    if (name ? o.name == *name : IsPanelName(o.name)) out.push_back(&o);
    Collect(o, name, out);
  }
}

std::optional<Vec2> InterfaceProbe::Centre(const Runtime& runtime, const std::string& name) {
  std::vector<Canvas*> canvases = CanvasesBottomFirst(runtime);
  std::vector<GameObject*> found;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    found.clear();
    Collect((*it)->gameObject(), &name, found);
    // A match without a RectTransform is passed over for the next one down, if need be on a lower
    // canvas.
    for (auto f = found.rbegin(); f != found.rend(); ++f)
      if (RectTransform* rt = (*f)->GetComponent<RectTransform>()) return rt->WorldRect().center();
  }
  return std::nullopt;
}

std::vector<std::string> InterfaceProbe::OpenPanels(const Runtime& runtime) {
  std::vector<GameObject*> found;
  for (Canvas* c : CanvasesBottomFirst(runtime)) Collect(c->gameObject(), nullptr, found);
  std::vector<std::string> names;
  for (GameObject* o : found) names.push_back(o->name);
  return names;
}

}  // namespace hh
