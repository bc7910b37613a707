#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class GameObject;
class SpriteRenderer;
class UIManager;

// An obstacle with hit points that shots, explosive loads and the vehicle wear down.
class ExplodeTrigger : public Component {
 public:
  static constexpr int kWheeled = 2;
  static constexpr int kOneOfPair = 3;

  Ref<GameObject> explosion;  // template
  int strength = 0;           // template
  bool canDestroy = true;
  float fullStrength = 0.0f;
  Ref<UIManager> uiManager;
  int type = 0;
  Ref<GameObject> loseTrigger;
  Ref<SpriteRenderer> wheel1;
  Ref<SpriteRenderer> wheel2;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  const MethodTable* Methods() const override;

  void CheckDestroy();
  void ObjectExplode();
  void ObjectDestroy();
};

}  // namespace hh
