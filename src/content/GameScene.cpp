#include "GameScene.hpp"

#include <array>
#include <string>
#include <vector>

#include "camera/CameraController.hpp"
#include "content/Anchors.hpp"
#include "content/GlobalFunctionsPrefab.hpp"
#include "content/HelicopterPrefabs.hpp"
#include "content/LevelPrefabs.hpp"
#include "content/PanelPrefabKit.hpp"
#include "content/SessionPrefabs.hpp"
#include "content/ShotPrefabs.hpp"
#include "content/TutorialPrefabs.hpp"
#include "content/UiFactory.hpp"
#include "content/VehiclePrefabs.hpp"
#include "content/WorldPrefabs.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterJoystick.hpp"
#include "level/ItemsManager.hpp"
#include "level/ParallaxScroll.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "services/GlobalFunctions.hpp"
#include "session/UIManager.hpp"
#include "text/Item.hpp"
#include "tutorial/TutorialManager.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh {

namespace {

// --- The world ---------------------------------------------------------------

// The backdrops are quads one layer scale wide that the parallax controller
// scales to the view. Each holds its picture once from top to bottom (the
// picture's repeat starts at the quad's bottom edge, so no repeat seam runs
// through it), with the quad's centre kBackdropTop below the top edge. The far
// and near pictures reach 1/9 of their 16:9 frame further down, so that the
// view's bottom edge never finds their bottom edge at any height the
// helicopter reaches; the clouds keep to their frame.
constexpr float kBackdropTop = 0.281f;
constexpr float kFramedPicture = 1.0f;
constexpr float kGroundedPicture = 1000.0f / 900.0f;

// The parallax controller puts the far and near layers at their resting
// heights in the frame of these anchors, and at their climbing heights in the
// world: the anchors stand where both meet at the climb height, so the
// layers rise from rest without a jump.
constexpr float AnchorY(int layer, float restingY) {
  return ParallaxScroll::ClimbY(layer, ParallaxScroll::kClimbHeight) - restingY;
}

// Where the scene first puts each layer; the parallax controller moves them
// from the first physics step on. The clouds keep this height.
constexpr Vec2 kFarLayerAt{0.0f, ParallaxScroll::kFarRestingY};
constexpr Vec2 kCloudLayerAt{0.0f, 2.3f};
constexpr Vec2 kNearLayerAt{0.0f, ParallaxScroll::kNearRestingY};

// The vehicle manager's start area: the air above the helicopter's pad and
// the whole level; lifting off the pad flies into it.
constexpr float kStartAreaLeft = -15.0f;
constexpr float kStartAreaRight = 300.0f;
constexpr float kStartAreaBottom = -2.4f;
constexpr float kStartAreaTop = 12.0f;

// --- The level screen (canvas units) -----------------------------------------

constexpr float kTopLineY = UiFactory::kTopLineY;
constexpr float kCornerButton = 100.0f;
constexpr Vec2 kCornerButtonSize{kCornerButton, kCornerButton};
constexpr Vec2 kCornerIconSize{62.0f, 62.0f};
constexpr Vec2 kPauseAt{-70.0f, kTopLineY};  // from the top right, where the menu has its options
constexpr Vec2 kCameraAt{75.0f, kTopLineY};  // from the top left
constexpr Vec2 kTipAt{75.0f, kTopLineY - 120.0f};
constexpr Vec2 kTutorialAt{300.0f, kTopLineY};
constexpr Vec2 kTutorialSize{240.0f, 80.0f};
constexpr float kTutorialFont = 38.0f;
constexpr float kTutorialMinFont = 22.0f;

// The clock hangs under the gold display in the top right corner (the top
// line has no room for it beside the tutorial button on a 4:3 screen); the
// session places its stars at (30 i - 90, -103) from the clock's top right.
constexpr Vec2 kClockSize{300.0f, 150.0f};
constexpr Vec2 kClockAt{-20.0f, -52.0f};
constexpr Vec2 kClockPillAt{-150.0f, -103.0f};
constexpr Vec2 kClockPillSize{300.0f, 76.0f};
constexpr Vec2 kClockTextAt{-200.0f, -103.0f};
constexpr Vec2 kClockTextSize{180.0f, 60.0f};
constexpr float kClockFont = 40.0f;
constexpr Vec2 kStarSize{34.0f, 34.0f};

// Steering on the lower left, the hook on the lower right with the vehicle's
// speed-up above it: the camera keeps the helicopter in the middle, so the
// middle of the screen stays clear.
constexpr Vec2 kJoystickAt{175.0f, 185.0f};
constexpr Vec2 kJoystickSize{240.0f, 240.0f};
constexpr Vec2 kKnobSize{96.0f, 96.0f};
constexpr Vec2 kLoadButtonAt{-140.0f, 160.0f};
constexpr Vec2 kLoadButtonSize{170.0f, 170.0f};
constexpr Vec2 kLoadIconSize{120.0f, 120.0f};
constexpr Vec2 kSpeedUpAt{-120.0f, 345.0f};
constexpr Vec2 kSpeedUpSize{130.0f, 130.0f};
constexpr Vec2 kSpeedUpIconAt{0.0f, -30.0f};
constexpr Vec2 kSpeedUpIconSize{54.0f, 32.0f};
constexpr Vec2 kProgressAt{0.0f, 42.0f};
constexpr Vec2 kProgressSize{560.0f, 36.0f};
constexpr Vec2 kMarkerSize{56.0f, 56.0f};
constexpr Vec2 kMarkerIconSize{28.0f, 28.0f};
constexpr Vec2 kMarkerIconAt{0.0f, 3.5f};  // the pin's round window sits a little above its centre
constexpr Vec2 kProgressArt{600.0f, 36.0f};
constexpr float kProgressEnds = 40.0f;  // the start and finish flags, kept whole when the bar is sized
constexpr Color kSpeedUpBase = VehiclePrefabs::kButtonBaseColor;

// --- Sound ---------------------------------------------------------------------

const char* const kMusicClips[] = {"music0", "music1"};
// The driver's weaponClips: lightning, bomb release, machine gun, rocket launch.
const char* const kWeaponClips[] = {"lightning", "bomb_drop", "gun", "rocket"};

void SetLayers() {
  SortingLayers::Set({"Background", "Scenery", "Terrain", "Default", "Foreground", "Effects"});
}

// A backdrop's picture, height in layer scales: one repeat, from the quad's bottom edge up.
Material BackdropMaterial(const std::string& art, float height) {
  Material m;
  m.texturePath = art;
  m.textureScale = {1.0f, height};
  m.textureOffset = {0.0f, 1.0f - kBackdropTop / height};
  return m;
}

MeshRenderer& Backdrop(Runtime& runtime, const char* name, Vec2 at, const std::string& art, float height,
                       Transform* parent) {
  GameObject* o = runtime.CreateObject(name, parent);
  o->transform().SetLocalPosition(at);
  MeshRenderer* m = o->AddComponent<MeshRenderer>();
  m->SetMesh(Mesh::Quad({-0.5f, kBackdropTop - height}, {0.5f, kBackdropTop}));
  m->material = BackdropMaterial(art, height);
  m->SetSortingLayer("Background");
  return *m;
}

Transform& Anchor(Runtime& runtime, const char* name, float y, Transform& parent) {
  GameObject* o = runtime.CreateObject(name, &parent);
  o->transform().SetLocalPosition({0.0f, y});
  return o->transform();
}

ParallaxScroll& BuildBackdrops(Runtime& runtime) {
  GameObject* o = runtime.CreateObject("ParallaxScroll");
  ParallaxScroll* parallax = o->AddComponent<ParallaxScroll>();
  for (int t = 0; t < ParallaxScroll::kTerrainCount; ++t) {
    const std::string folder = "backgrounds/terrain" + std::to_string(t);
    parallax->background0Materials[t] = BackdropMaterial(folder + "/far.svg", kGroundedPicture);
    parallax->background2Materials[t] = BackdropMaterial(folder + "/near.svg", kGroundedPicture);
  }
  Transform& root = o->transform();
  Transform& farAnchor =
      Anchor(runtime, "FarAnchor", AnchorY(ParallaxScroll::kFarLayer, ParallaxScroll::kFarRestingY), root);
  Transform& nearAnchor =
      Anchor(runtime, "NearAnchor", AnchorY(ParallaxScroll::kNearLayer, ParallaxScroll::kNearRestingY), root);
  MeshRenderer& far = Backdrop(runtime, "FarBackground", kFarLayerAt, parallax->background0Materials[0].texturePath,
                               kGroundedPicture, &farAnchor);
  MeshRenderer& clouds = Backdrop(runtime, "Clouds", kCloudLayerAt, "backgrounds/clouds.svg", kFramedPicture, &root);
  MeshRenderer& near = Backdrop(runtime, "NearBackground", kNearLayerAt, parallax->background2Materials[0].texturePath,
                                kGroundedPicture, &nearAnchor);
  far.sortingOrder = 0;
  clouds.sortingOrder = 1;
  near.sortingOrder = 2;
  parallax->backgrounds = {&far, &clouds, &near};
  return *parallax;
}

// The top row of each terrain's far sky, for whatever the view might show
// above the far backdrop.
constexpr std::array<Color, ParallaxScroll::kTerrainCount> kSkyAboveBackdrops = {
    Color::Hex(0x5cb8ee), Color::Hex(0x79b4df), Color::Hex(0x6aa6dc), Color::Hex(0x4aaee9),
    Color::Hex(0x6cc3c2), Color::Hex(0x6bb8e8), Color::Hex(0x73bdeb), Color::Hex(0x86b9e2)};

// --- Controls ------------------------------------------------------------------

Button& CornerButton(GameObject& canvas, const char* name, const char* icon, Vec2 anchor, Vec2 at) {
  return UiFactory::IconButton(canvas, name, icon, anchor, at, kCornerButtonSize, kCornerIconSize);
}

Image& IconOf(Button& button) { return *button.gameObject().transform().children().front()->gameObject().GetComponent<Image>(); }

struct ClockControls {
  Text* text;
  std::array<Image*, 3> stars;
};

ClockControls BuildClock(GameObject& canvas) {
  GameObject& clock = UiFactory::Element(canvas, "Clock", Anchors::kTopRight, kClockAt, kClockSize);
  RectTransform::Of(clock).pivot = Anchors::kTopRight;
  UiFactory::Picture(clock, "ClockPlate", "hud/clock_panel.svg", Anchors::kTopRight, kClockPillAt, kClockPillSize);
  Text& text = UiFactory::Label(clock, "TimeCounter", "", kClockFont, Anchors::kTopRight, kClockTextAt, kClockTextSize);
  text.wrap = false;
  ClockControls result{&text, {}};
  for (int i = 0; i < 3; ++i)
    result.stars[i] = &UiFactory::Picture(clock, "TimeStar" + std::to_string(i), "hud/star.svg", Anchors::kTopRight,
                                          {30.0f * i - 90.0f, -103.0f}, kStarSize);
  return result;
}

HelicopterJoystick& BuildJoystick(GameObject& canvas) {
  Image& pad = UiFactory::Picture(canvas, "Joystick", "hud/joystick_base.svg", {0.0f, 0.0f}, kJoystickAt, kJoystickSize);
  pad.raycastTarget = true;
  Image& knob = UiFactory::Picture(pad.gameObject(), "JoystickKnob", "hud/joystick_knob.svg", Anchors::kCentre, {}, kKnobSize);
  HelicopterJoystick* joystick = pad.gameObject().AddComponent<HelicopterJoystick>();
  joystick->joystickImage = &knob.rectTransform();
  return *joystick;
}

// Images in hierarchy order: [0] the face, [1] the first arrow, [2] the
// second arrow (top gear), [3] the vehicle's icon.
Button& BuildSpeedUpButton(GameObject& canvas) {
  GameObject& o = UiFactory::Element(canvas, "SpeedUpButton", {1.0f, 0.0f}, kSpeedUpAt, kSpeedUpSize);
  Image* face = o.AddComponent<Image>();
  face->sprite = Sprite{"hud/speedup_base.svg", kSpeedUpSize};
  face->color = kSpeedUpBase;
  Button* button = o.AddComponent<Button>();
  button->targetGraphic = face;
  button->pressedScale = 0.95f;
  UiFactory::Picture(o, "Arrow1", "hud/speedup_arrow1.svg", Anchors::kCentre, {}, kSpeedUpSize);
  UiFactory::Picture(o, "Arrow2", "hud/speedup_arrow2.svg", Anchors::kCentre, {}, kSpeedUpSize);
  UiFactory::Picture(o, "VehicleIcon", "hud/icon_truck.svg", Anchors::kCentre, kSpeedUpIconAt, kSpeedUpIconSize);
  return *button;
}

struct ProgressBar {
  RectTransform* vehicleMarker;
  RectTransform* helicopterMarker;
};

// The markers hang from a zero-width strip at the bar's left end, so the
// bar's own width is the whole road length.
ProgressBar BuildProgressBar(GameObject& canvas) {
  Image& track = UiFactory::Picture(canvas, "ProgressBar", "hud/progress_track.svg", Anchors::kBottom, kProgressAt, kProgressSize);
  track.sprite.size = kProgressArt;
  track.type = Image::Type::Sliced;
  track.border = kProgressEnds;
  GameObject& road = UiFactory::Element(track.gameObject(), "ProgressRoad", Anchors::kMiddleLeft, {}, {0.0f, kProgressSize.y});
  auto marker = [&](const char* name, const char* icon) -> RectTransform& {
    Image& pin = UiFactory::Picture(road, name, "hud/marker.svg", Anchors::kCentre, {}, kMarkerSize);
    UiFactory::Picture(pin.gameObject(), "Icon", icon, Anchors::kCentre, kMarkerIconAt, kMarkerIconSize);
    return pin.rectTransform();
  };
  RectTransform& vehicle = marker("VehicleMarker", "hud/icon_truck.svg");
  RectTransform& helicopter = marker("HelicopterMarker", "hud/icon_helicopter.svg");
  return {&vehicle, &helicopter};
}

Sprite HudSprite(const char* file, Vec2 size) { return Sprite{std::string("hud/") + file, size}; }

}  // namespace

void GameScene::Build(Runtime& runtime) {
  SetLayers();
  if (!runtime.FindWithTag(GlobalFunctions::kTag)) GlobalFunctionsPrefab::Build(*runtime.CreateObject("GlobalFunctions"));

  // The controllers, one each.
  GameObject* sessionObject = runtime.CreateObject("UIManager");
  AudioSource* music = sessionObject->AddComponent<AudioSource>();
  music->group = AudioGroup::Music;
  music->playOnAwake = false;
  UIManager* session = sessionObject->AddComponent<UIManager>();
  GameObject* driverObject = runtime.CreateObject("HelicopterActivator");
  AudioSource* weaponSound = driverObject->AddComponent<AudioSource>();
  weaponSound->playOnAwake = false;
  HelicopterActivator* driver = driverObject->AddComponent<HelicopterActivator>();
  ItemsManager* builder = runtime.CreateObject("ItemsManager")->AddComponent<ItemsManager>();
  GameObject* vehicleObject = runtime.CreateObject("VehicleManager");
  VehicleManager* vehicles = vehicleObject->AddComponent<VehicleManager>();
  BoxCollider2D* startArea = vehicleObject->AddComponent<BoxCollider2D>();
  startArea->SetTrigger(true);
  startArea->SetSize({kStartAreaRight - kStartAreaLeft, kStartAreaTop - kStartAreaBottom});
  startArea->SetOffset({(kStartAreaLeft + kStartAreaRight) / 2.0f, (kStartAreaBottom + kStartAreaTop) / 2.0f});
  TutorialManager* tutorial = runtime.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
  ParallaxScroll& parallax = BuildBackdrops(runtime);

  GameObject* cameraObject = runtime.CreateObject("Main Camera");
  cameraObject->tag = Camera::kMainTag;
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = CameraController::kRestingSize;
  camera->backgroundColor = UiFactory::kSky;
  CameraController* cameraController = cameraObject->AddComponent<CameraController>();
  GameObject* floatingCamera = runtime.CreateObject("FloatingCamera");

  // The level screen.
  GameObject& canvas = UiFactory::Canvas(runtime, "GameCanvas");
  HelicopterJoystick& joystick = BuildJoystick(canvas);
  GameObject& helicopterButtons = UiFactory::Element(canvas, "HelicopterButtons", {1.0f, 0.0f}, {}, {});
  RectTransform::Of(helicopterButtons).Stretch();
  Button& loadButton = UiFactory::IconButton(helicopterButtons, "LoadButton", "hud/hook_idle.svg", {1.0f, 0.0f},
                                             kLoadButtonAt, kLoadButtonSize, kLoadIconSize);
  Button& speedUp = BuildSpeedUpButton(canvas);
  ProgressBar progress = BuildProgressBar(canvas);
  ClockControls levelClock = BuildClock(canvas);
  Button& pause = CornerButton(canvas, "PauseButton", "hud/pause.svg", Anchors::kTopRight, kPauseAt);
  Button& cameraButton = CornerButton(canvas, "CameraButton", "hud/camera_follow.svg", Anchors::kTopLeft, kCameraAt);
  Button& tip = CornerButton(canvas, "TipButton", "hud/tip.svg", Anchors::kTopLeft, kTipAt);
  Button& tutorialButton = UiFactory::TextButton(canvas, "TutorialButton", Item::tutorial, Anchors::kTopLeft,
                                                 kTutorialAt, kTutorialSize);
  PanelPrefabKit::Fit(PanelPrefabKit::LabelOf(tutorialButton), kTutorialFont, kTutorialMinFont, false);
  Text& goldText = UiFactory::GoldDisplay(canvas);

  // The session.
  session->mainCanvas = &RectTransform::Of(canvas);
  session->goldText = &goldText;
  session->vehicleManager = vehicles;
  session->helicopterActivator = driver;
  session->itemsManager = builder;
  session->cameraController = cameraController;
  session->parallaxScroll = &parallax;
  session->tutorialManager = tutorial;
  for (const char* clip : kMusicClips) session->musicClips.push_back(AudioClip::Load(clip));
  session->pausePanelPrefab = SessionPrefabs::PausePanel();
  session->winStarPrefab = SessionPrefabs::WinStar();
  session->winPanelPrefab = SessionPrefabs::WinPanel();
  session->losePanelPrefab = SessionPrefabs::LosePanel();
  session->loadingPanelPrefab = SessionPrefabs::LoadingPanel();
  session->watchAdButtonPrefab = SessionPrefabs::WatchAdButton();
  session->tipPanelPrefabs = SessionPrefabs::TipPanels();
  session->tipLevelNumbers = SessionPrefabs::TipLevelNumbers();
  for (int i = 0; i < 3; ++i) session->timeStars[i] = levelClock.stars[i];
  session->timeCounter = levelClock.text;
  session->tutorialButton = &tutorialButton.gameObject();
  session->cameraButton = &cameraButton.gameObject();
  session->speedUpButton = &speedUp;
  session->tipButton = &tip.gameObject();
  pause.onClick.AddListener([session] { session->InstantiatePausePanel(); });
  tip.onClick.AddListener([session] { session->InstantiateTipPanel(); });

  // The helicopter driver.
  driver->uiManager = session;
  driver->mainCanvas = &RectTransform::Of(canvas);
  driver->helicopterButtons = &helicopterButtons;
  driver->gameSound = weaponSound;
  driver->helicopterJoystick = &joystick;
  driver->helicopterObjects = HelicopterPrefabs::Models();
  driver->helicopterColors = HelicopterPrefabs::Palette();
  driver->specialAbilityButtonPrefab = HelicopterPrefabs::SpecialAbilityButton();
  driver->rocketPrefab = ShotPrefabs::Rocket();
  driver->bombPrefab = ShotPrefabs::Bomb();
  driver->bulletPrefab = ShotPrefabs::Bullet();
  for (const char* clip : kWeaponClips) driver->weaponClips.push_back(AudioClip::Load(clip));
  driver->specialAbilitySprites = {HudSprite("ability_lightning.svg", kLoadIconSize),
                                   HudSprite("ability_bombs.svg", kLoadIconSize),
                                   HudSprite("ability_gun.svg", kLoadIconSize),
                                   HudSprite("ability_rockets.svg", kLoadIconSize)};
  driver->takeLoadSprites = {HudSprite("hook_idle.svg", kLoadIconSize), HudSprite("hook_armed.svg", kLoadIconSize),
                             HudSprite("hook_loaded.svg", kLoadIconSize)};
  driver->loadButton = &IconOf(loadButton);
  loadButton.onClick.AddListener([driver] { driver->TakeLoadButton(); });

  // The level builder.
  builder->helicopterActivator = driver;
  builder->vehicleManager = vehicles;
  builder->parallaxScroll = &parallax;
  LevelPrefabs::Furnish(*builder);
  builder->vehicles = VehiclePrefabs::Vehicles();
  builder->loads = WorldPrefabs::Loads();
  builder->constructions = WorldPrefabs::Constructions();

  // The vehicle manager.
  vehicles->uiManager = session;
  vehicles->itemsManager = builder;
  vehicles->speedUpButton = &speedUp;
  vehicles->buttonBaseColor = kSpeedUpBase;
  std::vector<Image*> speedUpImages = speedUp.gameObject().GetComponentsInChildren<Image>();
  vehicles->secondArrowImage = speedUpImages[2];
  vehicles->vehicleIcons = {HudSprite("icon_truck.svg", kSpeedUpIconSize), HudSprite("icon_ship.svg", kSpeedUpIconSize),
                            HudSprite("icon_jeep.svg", kSpeedUpIconSize), HudSprite("icon_ships.svg", kSpeedUpIconSize),
                            HudSprite("icon_train.svg", kSpeedUpIconSize)};
  vehicles->vehicleIcon = progress.vehicleMarker;
  vehicles->helicopterIcon = progress.helicopterMarker;
  speedUp.onClick.AddListener([vehicles] { vehicles->SpeedUpButton(); });

  // The camera.
  parallax.skyColors = kSkyAboveBackdrops;
  parallax.skyCamera = camera;
  cameraController->parallaxScroll = &parallax;
  cameraController->floatingCamera = floatingCamera;
  cameraController->tutorialButton = &tutorialButton.gameObject();
  cameraController->cameraButtonSprites = {HudSprite("camera_follow.svg", kCornerIconSize),
                                           HudSprite("camera_free.svg", kCornerIconSize)};
  cameraController->cameraButtonImage = &IconOf(cameraButton);
  cameraController->helicopterButtons = &helicopterButtons;
  cameraButton.onClick.AddListener([cameraController] { cameraController->ChangeMainObject(); });

  // The tutorial. Its steps add their listeners after the controls' own, so a
  // press still does the control's job first.
  tutorial->cameraController = cameraController;
  tutorial->mainCanvas = &RectTransform::Of(canvas);
  tutorial->uiManager = session;
  tutorial->loadButton = &loadButton;
  tutorial->speedUpTruckButton = &speedUp;
  tutorial->cameraButton = &cameraButton;
  tutorial->tutorialButton = &tutorialButton;
  tutorial->tipButton = &tip;
  tutorial->helicopterJoystick = &joystick;
  TutorialPrefabs::Furnish(*tutorial);
  tutorialButton.onClick.AddListener([tutorial] { tutorial->InstantiateTutorialPanel(); });
  cameraController->step2Done = [tutorial] { tutorial->Step2Done(); };
}

}  // namespace hh
