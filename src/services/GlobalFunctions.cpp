#include "GlobalFunctions.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"

namespace hh {

void GlobalFunctions::Awake() {
  Runtime& rt = gameObject().runtime();
  for (GameObject* other : rt.FindAllWithTag(kTag)) {
    if (other != &gameObject() && other->GetComponent<GlobalFunctions>()) {
      rt.Destroy(&gameObject());
      return;
    }
  }
  rt.KeepAcrossScenes(gameObject());
}

}  // namespace hh
