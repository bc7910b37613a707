#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/Sprite.hpp"

namespace hh {

class GameObject;
class GlobalFunctions;
class Image;
class RectTransform;
class Slider;
class Text;

// The garage of the menu scene: one display model per helicopter, coloured
// from the record and shown one at a time, and the side panels to browse,
// buy, select and recolour them. Browsing never touches the record; buying
// pays through the services object (which saves), selecting and recolouring
// write the record and reach the file with its next save.
class HelicopterManager : public Component {
 public:
  static constexpr int kHelicopters = 12;
  static constexpr int kGroups = 4;  // of three helicopters, one colour panel each
  static constexpr int kPerGroup = 3;
  static constexpr int kFewestParts = 3;
  static constexpr int kAbilityPictures = 4;
  static constexpr int kFirstPictured = 7;          // 7..9 show pictures 0..2
  static constexpr int kHeavyLoadsHelicopter = 10;  // shows a text
  static constexpr int kRocketsHelicopter = 11;     // shows picture 3
  static constexpr int kSharedColourFrom = 9;       // renderers 7 and 8 wear part 5's colour
  static constexpr int kSharedColourPart = 5;
  static constexpr int kSharedRenderers[] = {7, 8};
  static constexpr int kMarkerRect = 1;
  static constexpr int kFirstSwatch = 2;  // rect and image of part 0 in a colour panel
  enum ButtonColour { kBuyColour = 0, kSelectColour = 1, kActiveColour = 2 };
  static constexpr Vec2 kCaptionOwned{0.0f, 2.0f};
  static constexpr Vec2 kCaptionWithPrice{0.0f, 15.0f};
  static constexpr int kClickSound = 0;
  static constexpr int kPurchaseSound = 1;
  static constexpr int kWideTextLanguage = 10;
  static constexpr Vec2 kWideTextQuestion{500.0f, 250.0f};
  static constexpr const char* kBuyEvent = "kel_helicopter_buy";
  static constexpr const char* kShowParameter = "show";

  Ref<GlobalFunctions> globalFunctions;
  Ref<RectTransform> mainCanvas;                                 // scene
  std::vector<Prefab> helicopterObjects;                         // scene; by helicopter index
  std::vector<Color> helicopterColors;                           // scene; the palette
  std::array<Color, 3> buttonColors{};                           // scene; buy, select, active
  std::array<Sprite, kAbilityPictures> specialAbilitiesSprites;  // scene
  std::array<Ref<GameObject>, kHelicopters> currentHelicopterObjects;
  int currentHelicopter = 0;
  Ref<GameObject> leftHelicoptersPanel;              // scene
  Ref<GameObject> rightHelicoptersPanel;             // scene
  Ref<GameObject> bottomPanel;                       // scene; its first text is the name
  Ref<GameObject> backButton;                        // scene
  Ref<Image> lockerImage;                            // scene
  std::array<Ref<GameObject>, kGroups> colorPanels;  // scene; by h / 3
  std::array<int, kHelicopters - 1> prices{5000, 6000, 8000, 10000, 13000, 16000, 20000, 22000, 24000, 26000, 30000};
  // The price of helicopter h; helicopter 0 is free (prices start at helicopter 1).
  int Price(int h) const;
  std::array<std::string, kHelicopters> names{"Rogue",  "Dextrous",  "Bubble",  "Suspect", "Maverick",    "Turbo",
                                              "Rescue", "Lightning", "Boomber", "Shooter", "Doublerotor", "Merins"};
  Prefab buyPanelPrefab;  // scene
  Ref<GameObject> buyPanel;
  Prefab noMoneyPanelPrefab;  // scene
  Ref<GameObject> noMoneyPanel;
  Ref<Image> specialAbilitiesImage;  // scene
  Ref<Text> specialAbilitiesText;    // scene
  Ref<Image> goldImage;              // scene
  Ref<Text> goldText;                // scene
  Ref<Text> actionText;              // scene
  Ref<Slider> powerSlider;           // scene
  Ref<Image> buySelectButton;        // scene; its button is on the same object
  int currentPart = 0;
  int currentColor = 0;
  // Scene; the side panels' headings, retitled with the language.
  Ref<Text> specialAbilityTitle;
  Ref<Text> powerTitle;
  Ref<Text> partNumberText;  // scene; "2 / 4" beside the part arrows

  void Start() override;

  void SetHelicopterSidePanels();
  void OpenHelicoptersGarage();
  void CloseHelicoptersGarage();
  void AfterLanguageChange();

  void NextHelicopterButton();
  void PrevHelicopterButton();
  void BuySelectHelicopterButton();
  void BuyHelicopterYesButton();
  void DestroyBuyPanel();
  void DestroyNoMoneyPanel();
  void NextPartButton();
  void PrevPartButton();
  void NextColorButton();
  void PrevColorButton();

  static int PartCount(int helicopter) { return helicopter / kPerGroup + kFewestParts; }

 private:
  void PlayClick();
  void ClosePanel(Ref<GameObject>& panel);
  void BuildModels();
  void PaintModel(GameObject& model, int helicopter);
  void ShowAbility(int h);
  void ShowOwnership(int h);
  void SetButton(ButtonColour colour, bool interactable, const std::string& caption);
  void ShowModel(int h);
  void MoveMarker();
  void Recolour(int step);
  Color PaletteColour(int number) const;
  void SetShown(bool shown);
};

}  // namespace hh
