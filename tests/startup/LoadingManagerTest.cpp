/*
 * Runs the loading scene and the menu in the test runtime and checks where the record's current
 * level leads: a negative one to the menu, zero and above to the game. The parameterised test
 * writes the level before it loads the scene, then samples the picture's angle until the scene
 * changes. The shell test sets the level through the menu and the level's exit, and compares the
 * record in memory with the saved one.
 */
#include <vector>
#include <memory>

#include "StartupTest.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "session/UIManager.hpp"
#include "platform/ui/Ui.hpp"
#include "startup/LoadingManager.hpp"
#include "menu/MenuManager.hpp"

namespace hh {
namespace {

class LoadingTest : public StartupTest, public ::testing::WithParamInterface<int> {};

// The picture's angle at every frame until the next scene is in.
std::vector<float> LoadThrough(Runtime& rt, float frameSeconds) {
  std::vector<float> angles;
  // The bound turns a load that does not end into a failed scene check in the caller instead of a
  // hang.
  constexpr int kMaxFrames = 60;
  for (int i = 0; i < kMaxFrames && rt.activeScene() == "LoadingScene"; ++i) {
    GameObject* picture = rt.FindByName("LoadingImage");
    // Read before the frame runs, because that frame may replace the scene and the picture with
    // it.
    angles.push_back(picture->transform().localAngle());
    rt.Frame(frameSeconds);
  }
  return angles;
}

TEST_P(LoadingTest, CurrentLevelDecidesTheNextSceneWhileThePictureTurns) {
  SerializationData::currentData->currentLevel = GetParam();
  Item::loading = "Wczytywanie...";  // the language the menu left loaded
  rt.LoadScene("LoadingScene");
  rt.Frame(kFrameSeconds);
  ASSERT_EQ(rt.activeScene(), "LoadingScene");
  EXPECT_EQ(rt.FindByName("LoadingText")->GetComponent<Text>()->text, "Wczytywanie...");

  std::vector<float> angles = LoadThrough(rt, kFrameSeconds);
  EXPECT_EQ(rt.activeScene(), GetParam() < 0 ? "MenuScene" : "GameScene");
  // With fewer than two samples the loop below would compare nothing and pass.
  ASSERT_GE(angles.size(), 2u);
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_LT(angles[i], angles[i - 1]) << "frame " << i;
}

// -7 shows that a negative level other than -1 leads to the menu too; 0 is the lowest that leads
// to the game.
INSTANTIATE_TEST_SUITE_P(Levels, LoadingTest, ::testing::Values(-1, -7, 0, 42, 99));

TEST(LoadingTurnTest, TurnGrowsWithTheProgressUpToTheReadyPoint) {
  EXPECT_FLOAT_EQ(LoadingManager::TurnedAngle(30.0f, 0.0f), 30.0f);
  // Half way to 0.9 gives half of the 20 degree turn: 30 - 20 * 0.45 / 0.9 = 20.
  EXPECT_FLOAT_EQ(LoadingManager::TurnedAngle(30.0f, 0.45f), 20.0f);
  EXPECT_FLOAT_EQ(LoadingManager::TurnedAngle(30.0f, 0.9f), 10.0f);
  EXPECT_FLOAT_EQ(LoadingManager::TurnedAngle(30.0f, 1.0f), 10.0f);
}

// The menu sizes its panels' texts by their fonts, so the shell runs with the interface module.
class ShellTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    rt.AddModule(std::make_unique<Ui>());
  }
};

TEST_F(ShellTest, ChosenLevelAndBackGoThroughTheRecordsCurrentLevel) {
  SerializationData::currentData->currentLevel = -1;  // back from a level
  SerializationData::currentData->gold = 90;
  rt.LoadScene("MenuScene");
  rt.Frame(kFrameSeconds);
  rt.FindByName("MenuManager")->GetComponent<MenuManager>()->SelectLevel(7);
  EXPECT_EQ(SavedRecord().gold, 90) << "choosing a level saves";
  EXPECT_EQ(SavedRecord().currentLevel, -1) << "before the level is written in";
  ASSERT_TRUE(RunUntilScene("GameScene", 1.0f));
  rt.Frame(kFrameSeconds);  // the level's controller starts, as it does before any press can reach it
  EXPECT_EQ(SerializationData::currentData->currentLevel, 7);

  // Set in memory alone, so 95 and 12 in the file show that the exit saved, and did so before it
  // put -1 in the record.
  SerializationData::currentData->currentLevel = 12;
  SerializationData::currentData->gold = 95;
  rt.FindByName("UIManager")->GetComponent<UIManager>()->ExitButton();
  EXPECT_EQ(SerializationData::currentData->currentLevel, -1) << "the loading scene's way back to the menu";
  EXPECT_EQ(SavedRecord().gold, 95) << "leaving a level saves";
  EXPECT_EQ(SavedRecord().currentLevel, 12) << "the way back is not saved";
  EXPECT_TRUE(RunUntilScene("MenuScene", 1.0f));
}

}  // namespace
}  // namespace hh
