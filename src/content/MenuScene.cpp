/*
 * Builds the whole menu scene in code. MenuScene::Build makes the controller, then the world, then
 * the canvas with its parts; the helpers store in MenuManager and HelicopterManager the pointers
 * to what they make. Presses travel from a button through a lambda to a MenuManager method, and
 * the lambdas hold the menu by reference, so it has to outlive the buttons. Sprites are placed in
 * world units and the interface in canvas units, with kUnitsPerCanvas and kCanvasPerUnitZoomed
 * linking the two.
 */
#include "MenuScene.hpp"

#include <string>

#include "content/Anchors.hpp"
#include "content/GarageModelPrefabs.hpp"
#include "content/GaragePanelsPrefabs.hpp"
#include "content/GlobalFunctionsPrefab.hpp"
#include "content/LanguagePanelPrefab.hpp"
#include "content/LevelsPanelPrefab.hpp"
#include "content/MenuPanelsPrefabs.hpp"
#include "content/PanelPrefabKit.hpp"
#include "content/UiFactory.hpp"
#include "garage/HelicopterManager.hpp"
#include "menu/MenuCamera.hpp"
#include "menu/MenuClouds.hpp"
#include "menu/MenuManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "services/GlobalFunctions.hpp"

namespace hh {

namespace {

// --- The world (world units) ---------------------------------------------------
// The camera starts at size 5 on the origin, so the screen's 720 canvas units
// are 10 world units; the backdrop, drawn for a 720-high screen, is shown at
// that scale and covers the garage zoom's view (size 4 at (1, 0.5)) too.
constexpr float kCameraSize = MenuCamera::kZoomedOutSize;
// At size 5 this is 10 / 720, about 0.0139 world units for one canvas unit.
constexpr float kUnitsPerCanvas = 2.0f * kCameraSize / 720.0f;
// About 35.56 by 10 world units: exactly as high as the zoomed-out view, and wide enough for a
// screen of 2560 by 720.
constexpr Vec2 kLandscape{2560.0f * kUnitsPerCanvas, 720.0f * kUnitsPerCanvas};
constexpr Vec2 kSky{2560.0f * kUnitsPerCanvas, 720.0f * kUnitsPerCanvas};
// The landscape's flat ground is 640 units down its picture, under its middle.
constexpr float kGroundY = kCameraSize - 640.0f * kUnitsPerCanvas;
constexpr Vec2 kPad{420.0f * kUnitsPerCanvas, 120.0f * kUnitsPerCanvas};
// A sprite is placed by its centre, so half the pad's height, 0.83, is added to the ground line at
// -3.89; the centre lands at about -3.06 and the pad's lower edge on the ground.
constexpr Vec2 kPadAt{0.0f, kGroundY + kPad.y / 2.0f};
// The helicopter's skids (161 of 180 down its picture) stand 34 units below the pad's top.
constexpr float kSkidsY = kGroundY + kPad.y - 34.0f * kUnitsPerCanvas;
// Where the garage's zoom leaves the camera, and how the skids then sit on the
// screen (canvas units from its bottom middle): the garage's controls gather round.
constexpr float kZoomSeconds = (MenuCamera::kZoomedOutSize - MenuCamera::kZoomedInSize) / 2.0f;
// Speed times time: going from size 5 to 4 at 2 per second takes 0.5 seconds, and the camera's
// moves over that time bring it to (1, 0.5). The sizes and speeds follow MenuCamera, but the rate
// is the plain 2 in kZoomSeconds and has to be kept in step by hand.
constexpr Vec2 kZoomedCameraAt{MenuCamera::kMoveRight * kZoomSeconds, MenuCamera::kMoveUp * kZoomSeconds};
constexpr float kCanvasPerUnitZoomed = 720.0f / (2.0f * MenuCamera::kZoomedInSize);
// Across, the skids are at world x 0 and the camera at 1, so they show 90 canvas units left of the
// middle. Up, the view's bottom is at 0.5 - 4 = -3.5 and the skids are at about -2.69, which puts
// them about 72.5 canvas units above the bottom edge.
constexpr Vec2 kSkidsOnScreen{-kZoomedCameraAt.x * kCanvasPerUnitZoomed,
                              (kSkidsY - kZoomedCameraAt.y + MenuCamera::kZoomedInSize) * kCanvasPerUnitZoomed};
constexpr Vec2 kCloudsMin{-18.0f, 1.2f};
constexpr Vec2 kCloudsMax{18.0f, 5.2f};
// The quad is 36 by 4 units, so one repeat of the picture covers 3 by 1. Changing the quad's
// corners alone would stretch the clouds.
constexpr Vec2 kCloudRepeat{12.0f, 4.0f};

// --- The interface (canvas units) ------------------------------------------------
constexpr Vec2 kColumnAt{28.0f, 0.0f};  // from the middle of the left edge
constexpr Vec2 kColumn{360.0f, 690.0f};
// The column is placed by its left edge, so at -420 its right edge is at -60, wholly off the
// screen.
constexpr float kColumnHiddenX = -420.0f;
constexpr float kColumnSlide = 0.3f;
constexpr float kColumnCorner = 64.0f;
// The art is 620 high and the column 690. As a sliced image with 64-unit corners, it takes up the
// difference in its middle and the corners keep their shape.
constexpr Vec2 kColumnArt{360.0f, 620.0f};
constexpr Color kColumnTint{1.0f, 1.0f, 1.0f, 0.95f};
constexpr Vec2 kColumnButton{316.0f, PanelPrefabKit::kButtonHeight};
constexpr float kFirstButtonY = -150.0f;  // from the column's top
constexpr float kButtonStep = 96.0f;
constexpr float kFlagInset = 48.0f;  // the flag's centre from the language button's left end
constexpr Vec2 kFlag{54.0f, 36.0f};
constexpr float kLabelBesideFlag = 84.0f;
constexpr Vec2 kLogoAt{-8.0f, -56.0f};
constexpr Vec2 kLogo{270.0f, 85.0f};
constexpr Vec2 kVersionAt{24.0f, 14.0f};  // just past the logo's last letter, on its baseline
constexpr Vec2 kVersion{40.0f, 24.0f};
constexpr float kVersionFont = 20.0f;
constexpr const char* kVersionText = "1.0";

constexpr Vec2 kGoldButtonAt{-64.0f, UiFactory::kTopLineY};  // where the level has its pause
constexpr Vec2 kGoldButton{88.0f, 88.0f};
constexpr float kPlusFont = 64.0f;
// The social page, under the gold button.
constexpr Vec2 kSocialAt{kGoldButtonAt.x, kGoldButtonAt.y - 108.0f};
constexpr Vec2 kSocialIcon{52.0f, 52.0f};
constexpr Vec2 kGarageAt{-200.0f, 68.0f};  // from the bottom right
constexpr Vec2 kGarageButton{340.0f, PanelPrefabKit::kButtonHeight};
constexpr Vec2 kGarageBackAt{150.0f, UiFactory::kTopLineY};  // from the top left, where the column was
constexpr Vec2 kGarageBack{240.0f, PanelPrefabKit::kButtonHeight};

// In drawing order, back to front: the clouds in Scenery pass over the sky and landscape in
// Background.
constexpr const char* kLayers[] = {"Background", "Scenery", "Terrain", "Default", "Foreground", "Effects"};

// Sets only the camera on the menu. The garage is returned because its canvas and back button do
// not exist yet; Build and BuildGarageButtons fill those in.
HelicopterManager& BuildWorld(Runtime& runtime, MenuManager& menu) {
  SortingLayers::Set({std::begin(kLayers), std::end(kLayers)});
  GameObject* cameraObject = runtime.CreateObject("Main Camera");
  cameraObject->tag = Camera::kMainTag;
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = UiFactory::kSky;
  menu.menuCamera = cameraObject->AddComponent<MenuCamera>();

  SpriteRenderer* sky = runtime.CreateObject("Sky")->AddComponent<SpriteRenderer>();
  sky->sprite = Sprite{"menu/sky.svg", kSky};
  sky->SetSortingLayer("Background");
  SpriteRenderer* landscape = runtime.CreateObject("Landscape")->AddComponent<SpriteRenderer>();
  landscape->sprite = Sprite{"menu/landscape.svg", kLandscape};
  landscape->SetSortingLayer("Background");
  // Sky and landscape share a layer and a size, so this order alone keeps the landscape in front.
  landscape->sortingOrder = 1;

  GameObject* cloudObject = runtime.CreateObject("Clouds");
  MeshRenderer* clouds = cloudObject->AddComponent<MeshRenderer>();
  clouds->SetMesh(Mesh::Quad(kCloudsMin, kCloudsMax));
  clouds->material.texturePath = "backgrounds/clouds.svg";
  clouds->material.textureScale = kCloudRepeat;
  clouds->SetSortingLayer("Scenery");
  cloudObject->AddComponent<MenuClouds>()->background1 = clouds;

  GameObject* garageObject = runtime.CreateObject("HelicopterManager");
  GameObject* pad = runtime.CreateObject("Pad", &garageObject->transform());
  pad->transform().SetLocalPosition(kPadAt);
  SpriteRenderer* padPicture = pad->AddComponent<SpriteRenderer>();
  padPicture->sprite = Sprite{"menu/pad.svg", kPad};
  HelicopterManager* garage = garageObject->AddComponent<HelicopterManager>();
  garage->helicopterObjects = GarageModelPrefabs::Models(kSkidsY);
  return *garage;
}

// Row r hangs at -150 - 96 * r from the column's top: row 0 at -150, row 5 at -630, still inside
// the 690-high column.
Button& ColumnButton(GameObject& column, const char* name, int row) {
  return PanelPrefabKit::WideButton(column, name, Anchors::kTop, {0.0f, kFirstButtonY - kButtonStep * row},
                                    kColumnButton);
}

// Slides the column out to the left while "show" is false and back in when it is true.
void AddColumnAnimator(GameObject& column) {
  // The pose functions run long after this call has returned, so they copy this pointer; capturing
  // the local variable by reference would leave them dangling.
  RectTransform* r = &RectTransform::Of(column);
  Animator* a = column.AddComponent<Animator>();
  a->AddBool("show", true);
  auto at = [r](float x) { r->anchoredPosition = {x, kColumnAt.y}; };
  a->AddState("Shown", 0.0f, false, [at](float) { at(kColumnAt.x); });
  // Over the 0.3 seconds t runs from 0 to 1; half way, the column's left edge is at -196.
  Animator::State& hiding = a->AddState("Hiding", kColumnSlide, false,
                                        [at](float t) { at(Mathf::Lerp(kColumnAt.x, kColumnHiddenX, t)); });
  a->AddState("Hidden", 0.0f, false, [at](float) { at(kColumnHiddenX); });
  Animator::State& showing = a->AddState("Showing", kColumnSlide, false,
                                         [at](float t) { at(Mathf::Lerp(kColumnHiddenX, kColumnAt.x, t)); });
  PanelPrefabKit::NoTouchesWhileLeaving(column, hiding, showing);
  a->AddTransition("Shown", "Hiding").WhenBool("show", false);
  // A slide can be left only at its end, so a change of "show" in the middle of one waits. Set to
  // true during Hiding, it is acted on from Hidden: the column goes out fully before it comes
  // back.
  a->AddTransition("Hiding", "Hidden").AfterExit();
  a->AddTransition("Hidden", "Showing").WhenBool("show", true);
  a->AddTransition("Showing", "Shown").AfterExit();
}

// Texts in hierarchy order: 0 start, 1 options, 2 language, 3 more games,
// 4 about, 5 the version under the logo, 6 exit; image 6 the language's flag.
GameObject& BuildColumn(GameObject& canvas, MenuManager& menu) {
  GameObject& column = UiFactory::Element(canvas, "MenuColumn", Anchors::kMiddleLeft, kColumnAt, kColumn);
  RectTransform::Of(column).pivot = Anchors::kMiddleLeft;
  Image* back = column.AddComponent<Image>();
  back->sprite = Sprite{"menu/column_back.svg", kColumnArt};
  back->type = Image::Type::Sliced;
  back->border = kColumnCorner;
  back->color = kColumnTint;

  ColumnButton(column, "PlayButton", 0).onClick.AddListener([&menu] { menu.OpenLevelsPanel(); });
  ColumnButton(column, "OptionsButton", 1).onClick.AddListener([&menu] { menu.InstantiateOptionsPanel(); });
  Button& language = ColumnButton(column, "LanguageButton", 2);
  language.onClick.AddListener([&menu] { menu.InstantiateLanguagePanel(); });
  RectTransform& label = language.gameObject().GetComponentInChildren<Text>(true)->rectTransform();
  // Only the left side gives way to the flag: narrowing by 84 takes 42 from each side, and the
  // shift of 42 to the right puts the right edge back where it was.
  label.sizeDelta.x -= kLabelBesideFlag;
  label.anchoredPosition.x += kLabelBesideFlag / 2.0f;
  ColumnButton(column, "MoreGamesButton", 3).onClick.AddListener([&menu] { menu.MoreGamesButton(); });
  ColumnButton(column, "AboutButton", 4).onClick.AddListener([&menu] { menu.InstantiateAboutPanel(); });

  // Over the language button's left end; presses go through to the button.
  const float languageY = kFirstButtonY - kButtonStep * 2;
  // x counts from the column's middle: 48 - 316 / 2 = -110. y repeats row 2's -342, so the two
  // must change together. The flag is a child of the column, made after the back and five buttons,
  // which makes it image 6; under the language button it would come earlier.
  UiFactory::Picture(column, "LanguageFlag", "", Anchors::kTop,
                     {kFlagInset - kColumnButton.x / 2.0f, languageY}, kFlag);
  Image& logo = UiFactory::Picture(column, "Logo", "menu/logo.svg", Anchors::kTop, kLogoAt, kLogo);
  Text& version = UiFactory::Label(logo.gameObject(), "Version", kVersionText, kVersionFont, Vec2{1.0f, 0.0f},
                                   kVersionAt, kVersion);
  version.outlineWidth = 0.0f;
  version.color = UiFactory::kInk;
  // Made after the logo so that its label follows the version in the hierarchy, as text 6. Moved
  // up among the other buttons, it would swap places with the version and the texts would be
  // filled wrongly.
  ColumnButton(column, "ExitButton", 5).onClick.AddListener([&menu] { menu.InstantiateExitPanel(); });
  AddColumnAnimator(column);
  return column;
}

// The menu keeps the gold text and the social button; the plus button is reached only through its
// handler. Both round buttons have one size, so a step of 108 leaves a gap of 20 between them.
void BuildCorner(GameObject& canvas, MenuManager& menu) {
  menu.goldText = &UiFactory::GoldDisplay(canvas);
  Button& more = PanelPrefabKit::RoundButton(canvas, "GoldButton", Anchors::kTopRight, kGoldButtonAt, kGoldButton);
  Text& plus = UiFactory::Label(more.gameObject(), "Plus", "+", kPlusFont, Anchors::kCentre, {}, kGoldButton);
  plus.wrap = false;
  more.onClick.AddListener([&menu] { menu.InstantiateMoreGoldPanel(); });
  Button& social = PanelPrefabKit::RoundButton(canvas, "SocialButton", Anchors::kTopRight, kSocialAt, kGoldButton);
  PanelPrefabKit::Inlay(social, "SocialIcon", "menu/like.svg", kSocialIcon);
  social.onClick.AddListener([&menu] { menu.FacebookButton(); });
  menu.socialButton = &social.gameObject();
}

// Both buttons act through the menu, but their pointers part: the menu keeps the one that opens
// the garage, and the garage keeps the one that leads back.
void BuildGarageButtons(GameObject& canvas, MenuManager& menu, HelicopterManager& garage) {
  Button& open = PanelPrefabKit::WideButton(canvas, "GarageButton", {1.0f, 0.0f}, kGarageAt, kGarageButton);
  open.onClick.AddListener([&menu] { menu.OpenHelicoptersGarage(); });
  menu.helicopersGarageButton = &open.gameObject();

  GaragePanelsPrefabs::Build(canvas, garage, kSkidsOnScreen);
  Button& back = PanelPrefabKit::WideButton(canvas, "GarageBackButton", Anchors::kTopLeft, kGarageBackAt, kGarageBack);
  back.onClick.AddListener([&menu] { menu.CloseHelicoptersGarage(); });
  // The scene opens with the garage closed, so the way back starts hidden; the garage reaches it
  // through the pointer stored next.
  back.gameObject().SetActive(false);
  garage.backButton = &back.gameObject();
}

void BuildLevels(GameObject& canvas, MenuManager& menu) {
  LevelsPanelPrefab::Parts levels = LevelsPanelPrefab::Build(canvas);
  // i is copied into the handler, since the loop's variable is gone by the time a button is
  // pressed. Levels count from 0, so the first button selects level 0.
  for (int i = 0; i < LevelsPanelPrefab::kLevels; ++i)
    levels.levelButtons[i]->onClick.AddListener([&menu, i] { menu.SelectLevel(i); });
  levels.backButton->onClick.AddListener([&menu] { menu.CloseLevelsPanel(); });
  menu.levelsPanel = levels.panel;
  menu.progressText = levels.progressText;
  menu.progressValueText = levels.progressValueText;
}

// Stores recipes, not panels: a Prefab pairs a name with a build function, as in
// OptionsPanelPrefab::Make, so none of these panels joins the scene here.
void SetTemplates(MenuManager& menu) {
  menu.languagePanelPrefab = LanguagePanelPrefab::Make();
  menu.translationHelpPanelPrefab = MenuPanelsPrefabs::TranslationHelpPanel();
  menu.selectAdsPanelPrefab = MenuPanelsPrefabs::SelectAdsPanel();
  menu.eeaAreaPanelPrefab = MenuPanelsPrefabs::EEAAreaPanel();
  menu.regularPlayPanelPrefab = MenuPanelsPrefabs::RegularPlayPanel();
  menu.moreGoldPanelPrefab = MenuPanelsPrefabs::MoreGoldPanel();
  menu.ratePanelPrefab = MenuPanelsPrefabs::RatePanel();
  menu.exitPanelPrefab = MenuPanelsPrefabs::ExitPanel();
  menu.aboutPanelPrefab = MenuPanelsPrefabs::AboutPanel();
  menu.saveNoticePanelPrefab = MenuPanelsPrefabs::SaveNoticePanel();
  // The flag art is numbered from 1 and the array from 0: language 1 goes to slot 0. Each sprite
  // has the size of the column's flag picture.
  for (int n = 1; n <= MenuManager::kLanguageCount; ++n)
    menu.languageSprites[n - 1] = Sprite{LanguagePanelPrefab::FlagArt(n), kFlag};
  menu.anotherGameSprites = {Sprite{"menu/other_game0.svg", {200.0f, 200.0f}},
                             Sprite{"menu/other_game1.svg", {200.0f, 200.0f}}};
}

// A run may start straight in the menu (--scene), past the launch scene that
// makes the services object; the menu then makes its own.
void EnsureServices(Runtime& runtime) {
  // The search by tag keeps the services single: if the object came along from the launch scene,
  // nothing is made.
  if (runtime.FindWithTag(GlobalFunctions::kTag)) return;
  GlobalFunctionsPrefab::Build(*runtime.CreateObject("GlobalFunctions"));
}

}  // namespace

// The order matters. The services exist before any menu component is added, BuildWorld needs the
// menu to store the camera in, and the garage buttons need the garage it returns. Later parts of
// the canvas lie over earlier ones, so the level strip comes last.
void MenuScene::Build(Runtime& runtime) {
  EnsureServices(runtime);
  MenuManager* menu = runtime.CreateObject("MenuManager")->AddComponent<MenuManager>();
  HelicopterManager& garage = BuildWorld(runtime, *menu);
  menu->helicopterManager = &garage;

  GameObject& canvas = UiFactory::Canvas(runtime, "MenuCanvas");
  menu->mainCanvas = &RectTransform::Of(canvas);
  // The garage was made before there was a canvas, so it gets the pointer here, ahead of
  // BuildGarageButtons, which passes the garage on to its panels.
  garage.mainCanvas = menu->mainCanvas;
  menu->leftPanel = &BuildColumn(canvas, *menu);
  BuildGarageButtons(canvas, *menu, garage);
  BuildCorner(canvas, *menu);
  BuildLevels(canvas, *menu);
  SetTemplates(*menu);
}

}  // namespace hh
