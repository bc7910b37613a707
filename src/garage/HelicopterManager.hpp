#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class GameObject;
class GlobalFunctions;
class RectTransform;
class Text;

// The garage of the menu scene. For now only its frame: opening shows the
// garage's back button, closing hides it again with the click, and the two
// modal panels the menu's back key closes first.
class HelicopterManager : public Component {
 public:
  static constexpr int kClickSound = 0;

  Ref<GlobalFunctions> globalFunctions;
  Ref<RectTransform> mainCanvas;  // scene
  Ref<GameObject> backButton;     // scene
  Prefab buyPanelPrefab;          // scene
  Ref<GameObject> buyPanel;
  Prefab noMoneyPanelPrefab;  // scene
  Ref<GameObject> noMoneyPanel;
  int currentHelicopter = 0;

  void Start() override;

  void OpenHelicoptersGarage();
  void CloseHelicoptersGarage();
  void AfterLanguageChange();
  void DestroyBuyPanel();
  void DestroyNoMoneyPanel();

 private:
  void PlayClick();
  void ClosePanel(Ref<GameObject>& panel);
};

}  // namespace hh
