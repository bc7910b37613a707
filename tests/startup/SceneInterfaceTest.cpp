#include <memory>
#include <string>
#include <vector>

#include "StartupTest.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Ui.hpp"
#include "services/GlobalFunctions.hpp"
#include "menu/MenuManager.hpp"
#include "platform/device/Device.hpp"

namespace hh {
namespace {

// The menu and the level as a player meets them: the launch first, the
// interface and input modules of a run, and presses by name as a script makes them.
class SceneInterfaceTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    input = rt.AddModule(std::make_unique<Input>());
    ui = rt.AddModule(std::make_unique<Ui>());
    audio = rt.AddModule(std::make_unique<AudioSystem>(true));
  }

  // A player past the first start's prompts: language chosen, today's reward
  // claimed, consent answered; so the menu opens with no panel over it.
  static SerializationData Settled() {
    SerializationData r;
    r.language = 1;
    r.lastDay2 = kToday;
    r.statusEEA = MenuManager::kStatusOutside;
    r.showTips.fill(true);  // a level opens with no tip over it
    r.tutorial = true;      // nor the tutorial's question
    return r;
  }

  // Through the splash into the menu, and on into a level when asked. A test
  // that wrote no save plays a settled player.
  void EnterScene(const std::string& scene) {
    Device::SetToday(kToday);
    if (!Exists("serialDat.gd")) WriteSave(Settled());
    Launch();
    ASSERT_TRUE(RunUntilScene("MenuScene", 3.0f));
    rt.Frame(kFrameSeconds);  // the menu's controller starts
    if (scene == "MenuScene") return;
    Tap("PlayButton");
    Tap("LevelButton0");
    ASSERT_TRUE(RunUntilScene("GameScene", 1.0f));
    rt.Frame(kFrameSeconds);
  }

  GameObject* Find(const std::string& name) { return rt.FindByName(name); }
  // The options: in the menu's column, and in a level behind its pause button.
  void OpenOptions() {
    if (rt.activeScene() == "GameScene") {
      Tap("PauseButton");
      Tap("PauseOptionsButton");
    } else {
      Tap("OptionsButton");
    }
  }
  GlobalFunctions& Services() { return *rt.FindWithTag(GlobalFunctions::kTag)->GetComponent<GlobalFunctions>(); }
  Rect Box(const std::string& name) {
    GameObject* o = Find(name);
    EXPECT_NE(o, nullptr) << "no " << name;
    return o ? RectTransform::Of(*o).WorldRect() : Rect{};
  }
  Vec2 Pixels(Vec2 canvasPoint) const { return ui->metrics().CanvasToPixels(canvasPoint); }

  void Tap(const std::string& name) {
    input->InjectPointerDown(1, Pixels(Box(name).center()));
    rt.Frame(kFrameSeconds);
    input->InjectPointerUp(1);
    rt.Frame(kFrameSeconds);
  }
  void Drag(const std::string& name, Vec2 by) {
    const Vec2 from = Box(name).center();
    input->InjectPointerDown(1, Pixels(from));
    rt.Frame(kFrameSeconds);
    input->InjectPointerMove(1, Pixels(from + by));
    rt.Frame(kFrameSeconds);
    input->InjectPointerUp(1);
    rt.Frame(kFrameSeconds);
  }
  void PressBack() {
    input->InjectKey(Key::Back, true);
    rt.Frame(kFrameSeconds);
    input->InjectKey(Key::Back, false);
    rt.Frame(kFrameSeconds);
  }

  void TearDown() override {
    Device::ClearToday();
    StartupTest::TearDown();
  }

  static constexpr int kToday = 200;
  Input* input = nullptr;
  Ui* ui = nullptr;
  AudioSystem* audio = nullptr;
};

// tests/scripts/options_panel.txt, step by step.
TEST_F(SceneInterfaceTest, OptionsFromTheMenuSaveTheDraggedVolumeOnClosing) {
  EnterScene("MenuScene");
  Tap("OptionsButton");
  ASSERT_NE(Find("OptionsPanel"), nullptr);
  Drag("MusicSlider", {-100.0f, 0.0f});
  const float dragged = Find("MusicSlider")->GetComponent<Slider>()->value();
  ASSERT_LT(dragged, SerializationData().musicVolume) << "the drag moved the slider";
  EXPECT_FLOAT_EQ(SavedRecord().musicVolume, SerializationData().musicVolume)
      << "the volume reaches the file when the panel closes";

  Tap("OptionsCloseButton");
  EXPECT_EQ(Find("OptionsPanel"), nullptr);
  EXPECT_EQ(rt.activeScene(), "MenuScene");
  ASSERT_TRUE(Exists("serialDat.gd"));
  EXPECT_FLOAT_EQ(SavedRecord().musicVolume, dragged);
  EXPECT_FLOAT_EQ(SavedRecord().soundsVolume, SerializationData().soundsVolume);
  float decibels = 0.0f;
  ASSERT_TRUE(audio->mixer().GetFloat(GlobalFunctions::kMusicParameter, decibels));
  EXPECT_FLOAT_EQ(decibels, dragged + GlobalFunctions::kSliderToDecibels);
}

struct SceneCase {
  const char* scene;
  bool menuHandedOver;  // and with it the advertising settings in the options
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene; }

class HandOverTest : public SceneInterfaceTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(HandOverTest, SceneHandsItsInterfaceToTheServicesObject) {
  SerializationData saved = Settled();
  saved.gold = 48213;
  saved.statusEEA = GlobalFunctions::kStatusPersonalised;  // the options offer the advertising choice in the menu
  saved.musicVolume = 30.0f;
  WriteSave(saved);
  EnterScene(GetParam().scene);

  GlobalFunctions& services = Services();
  EXPECT_EQ(rt.FindAllWithTag(GlobalFunctions::kTag).size(), 1u);
  EXPECT_EQ(services.goldText.get(), Find("GoldText")->GetComponent<Text>());
  EXPECT_EQ(services.goldText->text, "48213");
  ASSERT_TRUE(services.mainCanvas);
  EXPECT_EQ(services.mainCanvas->gameObject().name, GetParam().menuHandedOver ? "MenuCanvas" : "GameCanvas");
  EXPECT_EQ(services.menuManager != nullptr, GetParam().menuHandedOver);
  float decibels = 0.0f;
  ASSERT_TRUE(audio->mixer().GetFloat(GlobalFunctions::kMusicParameter, decibels));
  EXPECT_FLOAT_EQ(decibels, -50.0f) << "the menu applies the saved levels; the mixer keeps them into the level";

  OpenOptions();
  ASSERT_NE(Find("OptionsPanel"), nullptr);
  EXPECT_EQ(Find("AdsSettingsButton") != nullptr, GetParam().menuHandedOver);
  if (GetParam().menuHandedOver) {
    Tap("AdsSettingsButton");
    EXPECT_NE(Find("SelectAdsPanel"), nullptr) << "the options reopen the menu's advertising choice";
  }
}

// A player who switched music off keeps hearing none, in the menu and in the
// level, whatever volume the slider had when it went off.
TEST_P(HandOverTest, TheMixerFollowsTheSavedOnOffSwitches) {
  SerializationData saved = Settled();
  saved.musicOnOff = 1;
  saved.musicVolume = 80.0f;
  saved.soundsVolume = 55.0f;
  WriteSave(saved);
  EnterScene(GetParam().scene);
  float music = 0.0f, sounds = 0.0f;
  ASSERT_TRUE(audio->mixer().GetFloat(GlobalFunctions::kMusicParameter, music));
  ASSERT_TRUE(audio->mixer().GetFloat(GlobalFunctions::kSoundsParameter, sounds));
  EXPECT_FLOAT_EQ(music, GlobalFunctions::kOffDecibels);
  EXPECT_FLOAT_EQ(sounds, 55.0f + GlobalFunctions::kSliderToDecibels);
}

INSTANTIATE_TEST_SUITE_P(Scenes, HandOverTest,
                         ::testing::Values(SceneCase{"MenuScene", true}, SceneCase{"GameScene", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

struct BackCase {
  const char* scene;
  const char* afterSecondBack;  // with the panel closed by the first
  const char* panelAfterSecondBack;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.scene; }

class BackKeyTest : public SceneInterfaceTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, FirstClosesTheOptionsAndSavesThenTheSceneAnswers) {
  EnterScene(GetParam().scene);
  SerializationData::currentData->gold = 321;  // only a save moment puts this in the file
  OpenOptions();
  ASSERT_NE(Find("OptionsPanel"), nullptr);

  PressBack();
  EXPECT_EQ(Find("OptionsPanel"), nullptr);
  EXPECT_EQ(rt.activeScene(), GetParam().scene) << "the back key only closed the panel";
  ASSERT_TRUE(Exists("serialDat.gd"));
  EXPECT_EQ(SavedRecord().gold, 321) << "closing by the back key saves like the close button";

  PressBack();
  RunFor(1.0f);
  EXPECT_EQ(rt.activeScene(), GetParam().afterSecondBack);
  EXPECT_EQ(Find("OptionsPanel"), nullptr);
  if (GetParam().panelAfterSecondBack) EXPECT_NE(Find(GetParam().panelAfterSecondBack), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BackKeyTest,
                         ::testing::Values(BackCase{"MenuScene", "MenuScene", "ExitPanel"},
                                           BackCase{"GameScene", "GameScene", nullptr}),
                         [](const auto& info) { return std::string(info.param.scene); });

// A run started straight in a level (--level) never saw the launch scene.
TEST_F(SceneInterfaceTest, SceneEnteredWithoutTheLaunchBringsTheServicesObject) {
  SerializationData::currentData->gold = 75;
  SerializationData::currentData->showTips.fill(true);
  SerializationData::currentData->tutorial = true;
  rt.LoadScene("GameScene");
  rt.Frame(kFrameSeconds);
  ASSERT_EQ(rt.FindAllWithTag(GlobalFunctions::kTag).size(), 1u);
  EXPECT_EQ(Find("GoldText")->GetComponent<Text>()->text, "75");

  Tap("PauseButton");
  Tap("ExitButton");
  ASSERT_TRUE(RunUntilScene("MenuScene", 1.0f));
  rt.Frame(kFrameSeconds);
  EXPECT_EQ(rt.FindAllWithTag(GlobalFunctions::kTag).size(), 1u) << "the menu finds the one the level made";
  EXPECT_EQ(Services().goldText.get(), Find("GoldText")->GetComponent<Text>());
}

struct Screen {
  int width;
  int height;
};

struct LayoutCase {
  Screen screen;
  const char* scene;
  const char* neighbour;     // the scene's own control nearest the corner
  const char* cornerButton;  // beside the gold display
  const char* cornerPanel;   // what it opens
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.scene << " " << c.screen.width << "x" << c.screen.height; }

class CornerLayoutTest : public SceneInterfaceTest, public ::testing::WithParamInterface<LayoutCase> {};

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST_P(CornerLayoutTest, GoldAndItsNeighbourStayOnScreenApartAndBigEnoughToTouch) {
  constexpr float kMinTouch = 80.0f;
  const LayoutCase& c = GetParam();
  ui->SetScreenSizeForTests(c.screen.width, c.screen.height);
  EnterScene(c.scene);
  const Rect screen = Rect::MinMax({}, ui->metrics().canvasSize());

  const std::string button = c.cornerButton;
  const std::vector<std::string> corner = {"GoldDisplay", "Coin", "GoldText", button};
  for (const std::string& name : corner) {
    const Rect box = Box(name);
    EXPECT_GE(box.xMin(), screen.xMin()) << name;
    EXPECT_LE(box.xMax(), screen.xMax()) << name;
    EXPECT_LE(box.yMax(), screen.yMax()) << name;
  }
  EXPECT_GE(Box(button).height, kMinTouch);
  EXPECT_FALSE(Overlap(Box("GoldDisplay"), Box(button)));
  EXPECT_FALSE(Overlap(Box("GoldDisplay"), Box(c.neighbour))) << c.neighbour;
  EXPECT_FALSE(Overlap(Box(button), Box(c.neighbour))) << c.neighbour;

  // Through the interface, as a player would.
  Tap(button);
  EXPECT_NE(Find(c.cornerPanel), nullptr);
}

constexpr Screen kScreens[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;
  for (const Screen& s : kScreens) {
    cases.push_back({s, "MenuScene", "PlayButton", "GoldButton", "MoreGoldPanel"});
    cases.push_back({s, "GameScene", "ClockPlate", "PauseButton", "PausePanel"});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, CornerLayoutTest, ::testing::ValuesIn(LayoutCases()), [](const auto& info) {
  return std::string(info.param.scene) + "_" + std::to_string(info.param.screen.width) + "x" +
         std::to_string(info.param.screen.height);
});

}  // namespace
}  // namespace hh
