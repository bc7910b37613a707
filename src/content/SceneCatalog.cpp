/*
 * Builds two of the game's four scenes in code and hands the other two on to MenuScene and
 * GameScene, after registering a builder for each with the runtime under its scene name. The
 * launch and loading scenes are each a manager object, a camera and a canvas of centred pictures
 * and text. The builders keep no state of their own between calls. Where a manager needs another
 * object, its builder creates that object first and then stores its address in the manager's
 * field.
 */
#include "SceneCatalog.hpp"

#include "content/GameScene.hpp"
#include "content/GlobalFunctionsPrefab.hpp"
#include "content/MenuScene.hpp"
#include "content/UiFactory.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "services/GlobalFunctions.hpp"
#include "startup/LaunchManager.hpp"
#include "startup/LoadingManager.hpp"
#include "startup/SceneNames.hpp"
#include "text/Item.hpp"

namespace hh {

namespace {

// Anchors: points of the screen, (0,0) its bottom left and (1,1) its top right.
constexpr Vec2 kCentre{0.5f, 0.5f};

// Canvas units from the anchor.
constexpr Vec2 kSplashTitleAt{0.0f, 40.0f};
constexpr Vec2 kSplashHelicopterAt{0.0f, -130.0f};
constexpr Vec2 kLoadingImageAt{0.0f, 110.0f};
constexpr Vec2 kCaptionAt{0.0f, -40.0f};

constexpr Vec2 kTitleSize{1000.0f, 170.0f};
constexpr Vec2 kHelicopterSize{280.0f, 158.0f};
constexpr Vec2 kLoadingImageSize{160.0f, 160.0f};
constexpr float kCaptionWidth = 600.0f;
constexpr float kCaptionLines = 2.0f;  // room for a translation that wraps

// World units: the camera shows 2 * kViewHalfHeight of the world from top to bottom.
constexpr float kViewHalfHeight = 5.0f;

// The world's view; with nothing in the world yet it paints the sky.
void AddCamera(Runtime& runtime) {
  GameObject* o = runtime.CreateObject("Main Camera");
  o->tag = Camera::kMainTag;
  Camera* camera = o->AddComponent<Camera>();
  camera->orthographicSize = kViewHalfHeight;
  camera->backgroundColor = UiFactory::kSky;
}

}  // namespace

// The builders are private, so a new scene needs a line here as well as its builder: no other
// class can name them to register them.
void SceneCatalog::RegisterAll(Runtime& runtime) {
  runtime.RegisterScene(SceneNames::kLaunch, BuildLaunch);
  runtime.RegisterScene(SceneNames::kMenu, BuildMenu);
  runtime.RegisterScene(SceneNames::kLoading, BuildLoading);
  runtime.RegisterScene(SceneNames::kGame, BuildGame);
}

void SceneCatalog::BuildLaunch(Runtime& runtime) {
  GameObject* services = runtime.CreateObject("GlobalFunctions");
  GlobalFunctionsPrefab::Build(*services);
  auto* launch = runtime.CreateObject("LaunchManager")->AddComponent<LaunchManager>();
  // Has to follow GlobalFunctionsPrefab::Build, as the object is created bare and the component is
  // looked up on it here.
  launch->globalFunctions = services->GetComponent<GlobalFunctions>();
  // Sits on the launch manager's own object and takes its list from MenuScene, so the menu's
  // pictures are named in one place.
  launch->gameObject().AddComponent<PicturePreparer>()->pictures = MenuScene::BigPictures();
  AddCamera(runtime);

  GameObject& canvas = UiFactory::Canvas(runtime, "SplashCanvas");
  UiFactory::Backdrop(canvas, "Sky", "menu/sky.svg");
  UiFactory::Label(canvas, "Title", "Helihaul", UiFactory::kTitleSize, kCentre, kSplashTitleAt, kTitleSize);
  UiFactory::Picture(canvas, "Helicopter", "menu/helicopter.svg", kCentre, kSplashHelicopterAt, kHelicopterSize);
}

void SceneCatalog::BuildMenu(Runtime& runtime) { MenuScene::Build(runtime); }

void SceneCatalog::BuildLoading(Runtime& runtime) {
  auto* loading = runtime.CreateObject("LoadingManager")->AddComponent<LoadingManager>();
  AddCamera(runtime);

  GameObject& canvas = UiFactory::Canvas(runtime, "LoadingCanvas");
  // The same colour as AddCamera's background, so the backdrop and the world behind it match.
  UiFactory::Backdrop(canvas, "Sky", "").color = UiFactory::kSky;
  Image& picture = UiFactory::Picture(canvas, "LoadingImage", "ui/rotor.svg", kCentre, kLoadingImageAt, kLoadingImageSize);
  Text& caption = UiFactory::Label(canvas, "LoadingText", Item::loading, UiFactory::kCaptionSize, kCentre, kCaptionAt,
                                   {kCaptionWidth, UiFactory::kCaptionSize * kCaptionLines});

  // The manager was created before the canvas, so its caption and picture can only be filled in
  // now. Both addresses point at parts of the canvas above.
  loading->loadingText = &caption;
  loading->loadingImage = &picture;
}

void SceneCatalog::BuildGame(Runtime& runtime) { GameScene::Build(runtime); }

}  // namespace hh
