/*
 * Runs the game scene in steps of a sixtieth of a second and checks the level clock, the star
 * periods it ends, and what the scene's first frame sets up. Begin loads a level and runs that
 * first frame, so the save record has to be filled before it. The clock then waits for LevelStart,
 * and tests of the start, the sound settings and the music can run frames without using up level
 * time. Times reached by counting frames are compared with a margin, because the steps rarely add
 * up to the exact value.
 */
#include <gtest/gtest.h>

#include "SessionFixture.hpp"
#include "platform/device/Device.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace hh {
namespace {

constexpr int kFirstLevel = 0;  // levelTime 43 s, baseGold 400
constexpr float kFirstLevelTime = 43.0f;
constexpr int kFirstLevelGold = 400;

class SessionClockTest : public testing::SessionFixture {};

TEST_F(SessionClockTest, TheClockReadsMinutesBareAndSecondsAndHundredthsInTwoDigits) {
  Begin(kFirstLevel);
  struct Case {
    float timer;
    const char* shown;
  };
  // 83.5 is 1 minute, 23 seconds and 50 hundredths. Minutes grow to two digits without padding,
  // and 59.99 must not round up to a full minute. The float nearest 605.3 lies just below it, so
  // cutting its exact value would show 29 hundredths instead of 30.
  const Case cases[] = {
      {83.5f, "1:23:50"}, {9.25f, "0:09:25"}, {605.3f, "10:05:30"}, {60.0f, "1:00:00"},
      {0.05f, "0:00:05"}, {59.99f, "0:59:99"}, {0.0f, "0:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer);
    session->timer = c.timer;
    // Called directly, with no frame in between, so the text comes from exactly the value just
    // set.
    session->SetTimerText();
    EXPECT_EQ(clock->text, c.shown);
    EXPECT_TRUE(session->star3) << "a clock at or above zero ends no period";
  }
}

TEST_F(SessionClockTest, TheClockStandsStillUntilTheLevelStarts) {
  Begin(kFirstLevel);
  EXPECT_EQ(clock->text, "0:43:00");
  FramesFor(2.0);
  EXPECT_FLOAT_EQ(session->timer, kFirstLevelTime);
  EXPECT_FALSE(session->gameRun);

  session->LevelStart();
  FramesFor(2.5);
  EXPECT_NEAR(session->timer, kFirstLevelTime - 2.5f, 0.05f);
  // 43 less 2.5 leaves about 40.5 seconds. The hundredths depend on how the frames add up, so only
  // the part before them is compared.
  EXPECT_EQ(clock->text.substr(0, 5), "0:40:");
}

// Level 0: three stars for 43 s, two for a further 10.75 s, then the clock
// stops at zero and a win still pays, for one star.
TEST_F(SessionClockTest, ThePeriodsOfTheFirstLevelEndInOneStar) {
  Begin(kFirstLevel);
  session->LevelStart();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(stars[i]->enabled());
    // The stars stand at -90, -60 and -30. The row stays centred on -60 as stars go: two stand at
    // -75 and -45, and the last one at -60.
    EXPECT_EQ(stars[i]->rectTransform().anchoredPosition, (Vec2{-90.0f + 30.0f * i, -103.0f}));
  }

  // Stops a tenth of a second before the first period ends; the next 0.2 s carries the clock past
  // zero, to 43.1 s of play.
  FramesFor(kFirstLevelTime - 0.1);
  EXPECT_TRUE(session->star3);
  FramesFor(0.2);
  EXPECT_FALSE(session->star3);
  EXPECT_TRUE(session->star2);
  EXPECT_EQ(session->StarsCount(), 2);
  // The clock is filled again with a quarter of the level time, 43 * 0.25 = 10.75 s, and has
  // already run for a few frames of it.
  EXPECT_NEAR(session->timer, kFirstLevelTime * 0.25f, 0.1f);
  EXPECT_FALSE(stars[2]->enabled());
  EXPECT_EQ(stars[0]->rectTransform().anchoredPosition, (Vec2{-75.0f, -103.0f}));
  EXPECT_EQ(stars[1]->rectTransform().anchoredPosition, (Vec2{-45.0f, -103.0f}));

  // The second period ends at 43 + 10.75 = 53.75 s. This stops at 43.1 + 10.55 = 53.65 s, and the
  // 0.4 s after it reaches 54.05 s.
  FramesFor(10.75 - 0.2);
  EXPECT_TRUE(session->star2);
  FramesFor(0.4);
  EXPECT_FALSE(session->star2);
  EXPECT_EQ(clock->text, "0:00:00");
  EXPECT_FALSE(stars[1]->enabled());
  EXPECT_TRUE(stars[0]->enabled());
  EXPECT_EQ(stars[0]->rectTransform().anchoredPosition, (Vec2{-60.0f, -103.0f}));

  const float stopped = session->timer;
  FramesFor(5.0);
  // Compared exactly: a stopped clock must not drift by even one frame.
  EXPECT_EQ(session->timer, stopped);
  EXPECT_EQ(clock->text, "0:00:00");
  EXPECT_TRUE(session->gameRun) << "the clock never ends the level";

  const int goldBefore = record().gold;
  session->InstantiateWinPanel();
  // The gold is the level's full base amount although only one star is left; the star count goes
  // into the level's record.
  EXPECT_EQ(record().gold, goldBefore + kFirstLevelGold);
  EXPECT_EQ(record().levels[kFirstLevel], 1);
}

TEST_F(SessionClockTest, TheStartSequenceSetsUpTheSceneAndTheOtherControllers) {
  record().gold = 1250;
  // Set to 1 so that the start's own step shows as 2 below.
  record().adCounter = 1;
  Begin(kFirstLevel);

  EXPECT_TRUE(Device::IsScreenKeptAwake());
  EXPECT_EQ(services->mainCanvas.get(), &RectTransform::Of(*sceneCanvas));
  EXPECT_EQ(sceneGold->text, "1250");
  EXPECT_EQ(tutorialButton->GetComponentInChildren<Text>(true)->text, Item::tutorial);
  EXPECT_TRUE(tutorialButton->activeSelf());
  EXPECT_TRUE(cameraButton->activeSelf());
  EXPECT_FALSE(speedUpButton->gameObject().activeSelf());
  EXPECT_TRUE(clock->enabled());
  EXPECT_EQ(record().adCounter, 2);
  EXPECT_EQ(Events("kel_level_begin"), (std::vector<std::string>{"0"}));
  EXPECT_FLOAT_EQ(camera->levelMaxBorder, items->levelMaxBorders[kFirstLevel]);
  ASSERT_TRUE(music->clip);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip, session->musicClips[session->soundNumber]);

  // Once play starts the tutorial and camera buttons go; the free camera gives way to the helicopter.
  camera->floatingCameraMode = true;
  session->LevelStart();
  EXPECT_FALSE(tutorialButton->activeSelf());
  EXPECT_FALSE(cameraButton->activeSelf());
  EXPECT_FALSE(camera->floatingCameraMode);

  // A later level has no tutorial button.
  record().currentLevel = 7;
  // Run by hand on the scene already loaded, so its begin event is added after the first one,
  // giving "0" and then "7".
  session->RunOnStart();
  EXPECT_FALSE(tutorialButton->activeSelf());
  EXPECT_EQ(Events("kel_level_begin"), (std::vector<std::string>{"0", "7"}));
}

// Started straight in a level (no menu before it), the mixer still plays
// what the options panel would show.
TEST_F(SessionClockTest, ALevelEnteredStraightAwayAppliesTheSavedSoundSettings) {
  // A value of 1 is the off state, so the mixer is expected at the off level in spite of the saved
  // volume of 80.
  record().soundsOnOff = 1;
  record().soundsVolume = 80.0f;
  record().musicVolume = 40.0f;
  Begin(kFirstLevel);
  float music = 0.0f, sounds = 0.0f;
  ASSERT_TRUE(audio->mixer().GetFloat(GlobalFunctions::kMusicParameter, music));
  ASSERT_TRUE(audio->mixer().GetFloat(GlobalFunctions::kSoundsParameter, sounds));
  EXPECT_FLOAT_EQ(music, 40.0f + GlobalFunctions::kSliderToDecibels);
  EXPECT_FLOAT_EQ(sounds, GlobalFunctions::kOffDecibels);
}

TEST_F(SessionClockTest, TheTutorialButtonIsBiggerInTheLongLanguage) {
  record().language = UIManager::kLongTutorialLanguage;
  // The texts must be loaded before Begin, since the scene's start puts the word on the button.
  ASSERT_TRUE(Item::LoadJson("bangla"));
  Begin(kFirstLevel);
  const RectTransform& r = RectTransform::Of(*tutorialButton);
  EXPECT_EQ(r.sizeDelta, UIManager::kLongTutorialSize);
  EXPECT_EQ(r.anchoredPosition, UIManager::kLongTutorialAt);
  EXPECT_GE(r.sizeDelta.x, 240.0f) << "not smaller than in the other languages";
  EXPECT_GE(r.sizeDelta.y, 80.0f);
  Text* label = tutorialButton->GetComponentInChildren<Text>(true);
  EXPECT_EQ(label->text, Item::tutorial);
  // Strictly above the minimum: a text already shrunk to its smallest size could still be too long
  // for its box.
  EXPECT_GT(label->shownFontSize(), label->minSize) << "the word fits its button";
  // Item's texts are static and outlive this test, so English is put back for whatever runs next.
  Item::ResetToEnglish();
}

TEST_F(SessionClockTest, WhenAPieceOfMusicEndsAnotherOneFollows) {
  Begin(kFirstLevel);
  const int first = session->soundNumber;
  // One second before the 30 second piece ends; the 2 s that follow go past its end.
  FramesFor(kMusicLength - 1.0f);
  EXPECT_EQ(session->soundNumber, first);
  FramesFor(2.0);
  // The fixture supplies two pieces, so a changed number means the other one was chosen and not
  // the same one again.
  EXPECT_NE(session->soundNumber, first);
  EXPECT_EQ(music->clip, session->musicClips[session->soundNumber]);
  EXPECT_TRUE(music->isPlaying());
  // One piece at a time: the check starts nothing more while it plays.
  const int voices = audio->activeVoices();
  FramesFor(1.0);
  EXPECT_EQ(audio->activeVoices(), voices);
}

TEST_F(SessionClockTest, MusicWithoutSoundIsNotDrawnForAgainEveryFrame) {
  // Load without Begin, because the clips have to be replaced before the scene's first frame
  // chooses one.
  Load(kFirstLevel);
  session->musicClips = {std::make_shared<AudioClip>("silent0", 0.0f), std::make_shared<AudioClip>("silent1", 0.0f)};
  Frame();
  const int chosen = session->soundNumber;
  // A piece of no length is over at once, so a check that asked only whether music is playing
  // would choose again on every frame. With two clips, such draws would soon change soundNumber.
  for (int i = 0; i < 10; ++i) {
    Frame();
    EXPECT_EQ(session->soundNumber, chosen);
  }
}

}  // namespace
}  // namespace hh
