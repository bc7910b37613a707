#pragma once
#include "platform/core/Prefab.hpp"

namespace hh {

class GameObject;

// The menu's modal panels. The menu fills their texts and binds their buttons
// by place in hierarchy order, so each builder lists that order; scripts press
// their buttons by name.
class MenuPanelsPrefabs {
 public:
  static Prefab RegularPlayPanel();
  static Prefab RatePanel();
  static Prefab EEAAreaPanel();
  static Prefab SelectAdsPanel();
  static Prefab MoreGoldPanel();
  static Prefab ExitPanel();
  static Prefab AboutPanel();
  static Prefab TranslationHelpPanel();
  static Prefab SaveNoticePanel();

 private:
  static void BuildRegularPlay(GameObject& root);
  static void BuildRate(GameObject& root);
  static void BuildEEAArea(GameObject& root);
  static void BuildSelectAds(GameObject& root);
  static void BuildMoreGold(GameObject& root);
  static void BuildExit(GameObject& root);
  static void BuildAbout(GameObject& root);
  static void BuildTranslationHelp(GameObject& root);
  static void BuildSaveNotice(GameObject& root);
};

}  // namespace hh
