#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/Sprite.hpp"
#include "services/MenuPanels.hpp"

namespace hh {

class Button;
class GameObject;
class GlobalFunctions;
class HelicopterManager;
class MenuCamera;
class RectTransform;
class Text;

// The menu scene's controller: hands the scene's interface to the services
// object, loads the player's language, opens the prompts a visit calls for
// (language, daily reward, rating, consent, advertising choice), fills the
// level strip, keeps the main menu's buttons and turns the back key into
// closing the topmost panel or else offering to leave the game.
//
// Fields marked "scene" are set where the scene is assembled (MenuScene),
// never by this code; every panel template's parts are read by their place
// in the template's hierarchy order.
class MenuManager : public Component, public MenuPanels {
 public:
  static constexpr int kLanguageCount = 12;
  static constexpr int kNoLanguage = 0;
  static constexpr int kBangla = 10;
  static constexpr int kGerman = 9;
  static constexpr int kRussian = 7;
  static constexpr int kLevelCount = 100;
  static constexpr int kMaxStars = 3;
  static constexpr int kClickSound = 0;

  // Daily reward: the gold of days 1, 2 and 3.
  static constexpr std::array<int, 3> kDayRewards = {500, 1000, 1500};
  static constexpr int kNoReward = 0;
  // The rating prompt comes back on every third launch.
  static constexpr int kRateCycle = 3;
  static constexpr int kRateShowRemainder = 0;
  static constexpr int kRateArmRemainder = 1;
  // Consent statuses (the record's statusEEA).
  static constexpr int kStatusUndetermined = 0;
  static constexpr int kStatusOutside = 1;
  static constexpr int kStatusNoTypeChosen = 2;
  static constexpr int kStatusPersonalised = 3;
  static constexpr int kStatusNonPersonalised = 4;
  static constexpr int kLikeReward = 5000;

  // Links of data/config/helihaul.json.
  static constexpr const char* kStorePageKey = "storePageUrl";
  static constexpr const char* kSocialPageKey = "socialPageUrl";
  static constexpr const char* kPublisherPageKey = "publisherPageUrl";
  static constexpr const char* kAdsPartnersKey = "adsPartnersUrl";

  // The maker's other games on the exit panel, in the order of anotherGameSprites.
  struct OtherGame {
    const char* title;
    const char* linkKey;
  };
  static constexpr std::array<OtherGame, 4> kOtherGames = {{
      {"Tugboat Tangle", "otherGame0Url"},
      {"Rail Builder", "otherGame1Url"},
      {"Quarry Convoy", "otherGame2Url"},
      {"Harbour Hopper", "otherGame3Url"},
  }};

  // The language files by language number - 1.
  static constexpr std::array<const char*, kLanguageCount> kLanguageFiles = {
      "english", "polish", "italian", "dutch", "spanish", "french",
      "russian", "czech",  "german",  "bangla", "slovak",  "portuguese"};

  // Routines and timed calls reached by name.
  static constexpr const char* kZoomIn = "ZoomInCamera";
  static constexpr const char* kZoomOut = "ZoomOutCamera";

  Ref<RectTransform> mainCanvas;  // scene
  Ref<GlobalFunctions> globalFunctions;
  Ref<HelicopterManager> helicopterManager;  // scene
  std::string pathPart;
  Prefab languagePanelPrefab;  // scene
  Ref<GameObject> languagePanel;
  Prefab translationHelpPanelPrefab;  // scene
  Ref<GameObject> translationHelpPanel;
  int languageNumber = kNoLanguage;
  std::array<Sprite, kLanguageCount> languageSprites;  // scene
  Prefab selectAdsPanelPrefab;                         // scene
  Ref<GameObject> selectAdsPanel;
  Prefab eeaAreaPanelPrefab;  // scene
  Ref<GameObject> eeaAreaPanel;
  Prefab regularPlayPanelPrefab;  // scene
  Ref<GameObject> regularPlayPanel;
  int regularPlayReward = 0;
  Prefab moreGoldPanelPrefab;  // scene
  Ref<GameObject> moreGoldPanel;
  Ref<Text> goldText;        // scene
  Prefab ratePanelPrefab;    // scene
  Ref<GameObject> ratePanel;
  Prefab exitPanelPrefab;  // scene
  Ref<GameObject> exitPanel;
  std::vector<Sprite> anotherGameSprites;  // scene
  Prefab aboutPanelPrefab;                 // scene
  Ref<GameObject> aboutPanel;
  Ref<MenuCamera> menuCamera;             // scene
  Ref<GameObject> leftPanel;              // scene; its animator has the bool "show"
  Ref<GameObject> helicopersGarageButton;  // scene
  Ref<GameObject> socialButton;            // scene; makes way for the garage like the garage button
  bool garageOpen = false;
  Ref<GameObject> levelsPanel;  // scene
  std::array<Ref<Button>, kLevelCount> levelButtons;
  Ref<Text> progressText;       // scene
  Ref<Text> progressValueText;  // scene
  // The save file's notice (a save that could not be read or written), told once.
  Prefab saveNoticePanelPrefab;  // scene
  Ref<GameObject> saveNoticePanel;

  void Awake() override;
  void Start() override;
  void Update() override;
  const MethodTable* Methods() const override;

  // The daily reward's day (1..3) for today T and the record's last two
  // claims, or kNoReward when today's reward was claimed.
  static int RewardDay(int today, int lastDay1, int lastDay2);
  // The overall progress for a stars total, as the strip shows it.
  static std::string ProgressValue(int stars);

  // Languages.
  void SetEnglishButton() { SetLanguage(1); }
  void SetPolishButton() { SetLanguage(2); }
  void SetItalianButton() { SetLanguage(3); }
  void SetDutchButton() { SetLanguage(4); }
  void SetSpanishButton() { SetLanguage(5); }
  void SetFrenchButton() { SetLanguage(6); }
  void SetRussianButton() { SetLanguage(7); }
  void SetCzechButton() { SetLanguage(8); }
  void SetGermanButton() { SetLanguage(9); }
  void SetBanglaButton() { SetLanguage(10); }
  void SetSlovakButton() { SetLanguage(11); }
  void SetPortugueseButton() { SetLanguage(12); }
  void SetLanguage(int number);
  void LoadJson();
  void AfterLanguageChange();
  void InstantiateLanguagePanel();
  void DestroyLanguagePanel();
  void InstantiateTranslationHelpPanel();
  void DestroyTranslationHelpPanel();

  // The prompts of one visit.
  void StartFunctions();

  // Main menu buttons.
  void OpenLevelsPanel();
  void CloseLevelsPanel();
  void OpenHelicoptersGarage();
  void CloseHelicoptersGarage();
  void InstantiateOptionsPanel();
  void MoreGamesButton();
  void FacebookButton();

  // Level strip.
  void FillLevelsPanel();
  void SelectLevel(int level);

  // Daily reward.
  void InstantiateRegularPlayPanel(int day);
  void DayRegularButton();
  // Rating prompt.
  void InstantiateRatePanel();
  void NeverRemindRateButton();
  void LaterRemindRateButton();
  void OkRateButton();
  // Consent question.
  void InstantiateEEAAreaPanel();
  void YesEEAButton();
  void NoEEAButton();
  // Advertising choice.
  void InstantiateSelectAdsPanel() override;
  void PersonalizedAdsButton();
  void NonpersonalizedAdsButton();
  void NoAdsButton();
  void AdsMoreInfoButton();
  void DestroySelectAdsPanel();
  // More gold.
  void InstantiateMoreGoldPanel();
  void ShowRewardedAd();
  void FbLikeButton();
  void DestroyMoreGoldPanel();
  // Exit and about.
  void InstantiateExitPanel();
  void ExitFromGameButton();
  void DestroyExitPanel();
  void AnotherGameButton(int index);
  void InstantiateAboutPanel();
  void DestroyAboutPanel();
  // The save file's notice.
  void InstantiateSaveNoticePanel();
  void DestroySaveNoticePanel();

  // The back key's answer: the first row of its table that applies.
  void HandleBackKey();

 private:
  GameObject* OpenPanel(const Prefab& prefab, Ref<GameObject>& field);
  void ClosePanel(Ref<GameObject>& field);
  void PlayClick();
  void ShowDayRewardLayout(GameObject& panel);
  void MarkRewardedTried(GameObject& panel);
  void MarkLiked(GameObject& panel);
  void ShowLevelButton(Button& button, int level, int stars, bool open);
  void CentreStripOn(int level);
};

}  // namespace hh
