/*
 * Plays the options panel through injected taps, drags and key presses, and checks that its
 * controls, the live save record, the mixer and the save file agree. Most tests loop over the
 * channels or a table of cases: a pass fills the record, calls Open, acts, checks and ends with
 * LeaveScene. The record has to be filled before Open, because the panel takes its slider
 * positions from it as it opens. LeaveScene does not reset the record, so a pass that needs a
 * known starting state sets it again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ServicesFixture.hpp"
#include "content/OptionsPanelPrefab.hpp"
#include "platform/device/Config.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace hh {
namespace {

using testing::FakeMenu;

constexpr const char* kOnIcon = "ui/sound_on.svg";
constexpr const char* kOffIcon = "ui/sound_off.svg";
constexpr float kDecibelTolerance = 1e-3f;

// The two channels run the same rules on their own controls, settings and mixer parameter.
struct Channel {
  const char* name;
  int index;
  const char* button;
  const char* slider;
  const char* parameter;
  // Pointers to members let one test body reach either channel's fields, as in record().*c.onOff
  // or services->*c.remembered.
  int32_t SerializationData::*onOff;
  float SerializationData::*volume;
  float GlobalFunctions::*remembered;
};
// The entries must stand at the positions given by kMusic and kSounds, because the back key test
// picks them with those constants as vector indexes.
const std::vector<Channel> kChannels = {
    {"music", GlobalFunctions::kMusic, "MusicOnOffButton", "MusicSlider", "musicVolume", &SerializationData::musicOnOff,
     &SerializationData::musicVolume, &GlobalFunctions::musicVolume},
    {"sounds", GlobalFunctions::kSounds, "SoundsOnOffButton", "SoundsSlider", "soundsVolume",
     &SerializationData::soundsOnOff, &SerializationData::soundsVolume, &GlobalFunctions::soundsVolume},
};

// A scene's back-key rule at the options panel's place in it: what the panel
// does not take goes on to the scene's own next rule.
class BackKeyRule : public Component {
 public:
  GlobalFunctions* services = nullptr;
  int passedOn = 0;
  void Update() override {
    // GetKeyDown comes first, so HandleBackKey is asked only on a frame in which the key goes
    // down, and one PressBack adds at most one to passedOn.
    if (Input::GetKeyDown(Key::Back) && !services->HandleBackKey()) ++passedOn;
  }
};

class OptionsPanelTest : public testing::ServicesFixture {
 protected:
  // The menu counts only when there is no scene yet: a second Open on the same canvas keeps the
  // menu given to the first.
  void Open(MenuPanels* menu = nullptr) {
    if (!canvas) EnterScene(menu);
    services->InstantiateOptionsPanel();
    Frame();
  }
  // Clearing canvas is what makes the next Open build a new scene. The panel may already be closed
  // when this is called, as in the back key test.
  void LeaveScene() {
    services->DestroyOptionsPanel();
    rt.Destroy(canvas);
    canvas = nullptr;
    Frame();
  }
  Slider& SliderOf(const Channel& c) { return *services->optionSliders[c.index]; }
  std::string IconOf(const Channel& c) { return services->soundImages[c.index]->sprite.path; }
  void ExpectOff(const Channel& c) {
    EXPECT_EQ(record().*c.onOff, GlobalFunctions::kOff);
    EXPECT_EQ(IconOf(c), kOffIcon);
    EXPECT_FLOAT_EQ(Mixer(c.parameter), -80.0f);
  }
  void ExpectOnAt(const Channel& c, float sliderValue) {
    EXPECT_FLOAT_EQ(SliderOf(c).value(), sliderValue);
    EXPECT_EQ(record().*c.onOff, GlobalFunctions::kOn);
    EXPECT_EQ(IconOf(c), kOnIcon);
    // On the mixer a slider place is that many decibels above -80, so 55 gives -25 dB. The
    // subtraction is in floats, hence the tolerance.
    EXPECT_NEAR(Mixer(c.parameter), sliderValue - 80.0f, kDecibelTolerance);
  }
};

TEST_F(OptionsPanelTest, TheButtonSwitchesOffAndBackOnToTheRememberedVolume) {
  for (const Channel& c : kChannels) record().*c.volume = 55.0f;
  Open();
  for (const Channel& c : kChannels) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(SliderOf(c).value(), 55.0f);
    // A volume of 55 would put the mixer at -25 dB, so 0 shows that nothing has been applied yet.
    EXPECT_FLOAT_EQ(Mixer(c.parameter), 0.0f) << "opening the panel changes no setting";

    Tap(c.button);
    // Switching off moves the slider to its minimum, yet that move must not count as a drag, or
    // the remembered 55 would be overwritten and the second tap would have nothing to return to.
    EXPECT_FLOAT_EQ(SliderOf(c).value(), SliderOf(c).minValue);
    ExpectOff(c);
    EXPECT_FLOAT_EQ(services->*c.remembered, 55.0f) << "the player's volume is not forgotten";

    Tap(c.button);
    ExpectOnAt(c, 55.0f);
  }
}

TEST_F(OptionsPanelTest, SwitchedOffAndClosedItSavesTheMinimumAndComesBackTenAboveIt) {
  for (const Channel& c : kChannels) {
    SCOPED_TRACE(c.name);
    record().*c.volume = 55.0f;
    Open();
    Tap(c.button);
    Tap("OptionsCloseButton");
    EXPECT_FALSE(services->optionsPanel);
    // Read from the file and not from the live record, so this also proves that closing wrote it.
    const SerializationData saved = Saved();
    EXPECT_FLOAT_EQ(saved.*c.volume, OptionsPanelPrefab::kSliderMin) << "the slider's place, not the remembered volume";
    EXPECT_EQ(saved.*c.onOff, GlobalFunctions::kOff);

    Open();
    EXPECT_FLOAT_EQ(SliderOf(c).value(), 0.0f);
    EXPECT_EQ(IconOf(c), kOffIcon);
    Tap(c.button);
    // The reopened panel knows only the saved minimum, so the tap cannot return to 55. From a
    // minimum of 0 and a raise of ten the slider lands on 10 and the mixer on -70 dB.
    ExpectOnAt(c, SliderOf(c).minValue + GlobalFunctions::kSwitchOnRaise);
    LeaveScene();
  }
}

TEST_F(OptionsPanelTest, ASliderWithinATenthOfItsMinimumIsOffLikeTheButton) {
  struct Case {
    const char* what;
    float value;  // negative: drag the handle past the slider's left end
    bool off;
  };
  // The limit itself counts as on: with a minimum of 0, a value of 0.05 is off at -80 dB, while
  // 0.1 is on at -79.9 dB.
  const std::vector<Case> cases = {
      {"dragged past the left end", -1.0f, true},
      {"just above the minimum", 0.05f, true},
      {"a tenth above", 0.1f, false},
      {"half way", 40.0f, false},
  };
  for (const Channel& c : kChannels) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + k.what);
      record().*c.volume = 55.0f;
      record().*c.onOff = GlobalFunctions::kOn;
      Open();
      if (k.value < 0.0f) {
        const Rect r = RectTransform::Of(*Find(c.slider)).WorldRect();
        Drag(c.slider, {r.xMin() - 100.0f, r.center().y});
      } else {
        SliderOf(c).SetValue(k.value);  // as a drag would leave it
      }
      // Read back instead of using k.value, because the drag past the end leaves the slider at its
      // own limit and not at -1.
      const float value = SliderOf(c).value();
      if (k.off) {
        ExpectOff(c);
      } else {
        ExpectOnAt(c, value);
      }
      // Here the button and the slider differ: a drag down to 0.05 is off too, but 0.05 replaces
      // the remembered 55.
      EXPECT_FLOAT_EQ(services->*c.remembered, value) << "a drag is the player's own volume";
      LeaveScene();
    }
  }
}

TEST_F(OptionsPanelTest, TheAdvertisingSettingsShowOnlyInTheMenuOnceATypeWasChosen) {
  struct Case {
    bool menu;
    int status;
    bool shown;
  };
  // Both conditions are needed: 3 and 4 show the row with a menu and hide it without one, while 0,
  // 1 and 2 hide it even in the menu.
  const std::vector<Case> cases = {
      {true, 0, false}, {true, 1, false},  {true, 2, false},  {true, 3, true},
      {true, 4, true},  {false, 1, false}, {false, 3, false}, {false, 4, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.menu ? "menu" : "level") + ", status " + std::to_string(k.status));
    FakeMenu menu;
    record().statusEEA = k.status;
    Open(k.menu ? &menu : nullptr);
    GameObject* panel = services->optionsPanel.get();
    ASSERT_NE(panel, nullptr);
    // The texts are picked by their position among the panel's children, so reordering the
    // prefab's texts means changing the k...Text indexes too.
    const std::vector<Text*> texts = panel->GetComponentsInChildren<Text>();
    EXPECT_EQ(texts[GlobalFunctions::kTitleText]->text, Item::options);
    EXPECT_EQ(texts[GlobalFunctions::kMusicText]->text, Item::music);
    EXPECT_EQ(texts[GlobalFunctions::kSoundsText]->text, Item::sounds);
    EXPECT_EQ(texts[GlobalFunctions::kPrivacyText]->text, Item::privacypolicy);

    // Find skips inactive objects, so a row that is switched off and one that is not there at all
    // both count as hidden.
    EXPECT_EQ(Find("AdsSettingsButton") != nullptr, k.shown);
    const Vec2 frame = RectTransform::Of(*Find("OptionsFrame")).rect().size();
    if (k.shown) {
      EXPECT_EQ(texts[GlobalFunctions::kAdsSettingsText]->text, Item::adssettings);
      EXPECT_GT(frame.y, GlobalFunctions::kFrameWithoutAdsSettings.y);
      Tap("AdsSettingsButton");
      EXPECT_EQ(menu.adsChoicesOpened, 1);
    } else {
      EXPECT_EQ(frame, GlobalFunctions::kFrameWithoutAdsSettings);
    }
    LeaveScene();
  }
}

TEST_F(OptionsPanelTest, TheBackKeyClosesAndSavesExactlyAsTheCloseButton) {
  const Channel& music = kChannels[GlobalFunctions::kMusic];
  const Channel& sounds = kChannels[GlobalFunctions::kSounds];
  std::vector<SerializationData> savedBy;
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    // Both passes start from a fresh record, otherwise the first pass's changes would show in the
    // second and the final comparison would mean nothing.
    SerializationData::currentData = SerializationData::Create();
    Open();
    BackKeyRule* rule = canvas->AddComponent<BackKeyRule>();
    rule->services = services;
    SliderOf(music).SetValue(30.0f);
    Tap(sounds.button);
    if (backKey) {
      PressBack();
    } else {
      Tap("OptionsCloseButton");
    }
    EXPECT_FALSE(services->optionsPanel);
    EXPECT_EQ(rule->passedOn, 0);
    savedBy.push_back(Saved());
    EXPECT_FLOAT_EQ(savedBy.back().musicVolume, 30.0f);
    EXPECT_EQ(savedBy.back().soundsOnOff, GlobalFunctions::kOff);

    PressBack();
    EXPECT_EQ(rule->passedOn, 1) << "with no panel open the scene's own rule goes on";
    LeaveScene();
  }
  EXPECT_EQ(savedBy[0], savedBy[1]);
}

TEST_F(OptionsPanelTest, PrivacyPolicyOpensTheConfiguredLink) {
  Open();
  Tap("PrivacyPolicyButton");
  ASSERT_EQ(Device::OpenedUrls().size(), 1u);
  EXPECT_EQ(Device::OpenedUrls()[0], Config::GetString(GlobalFunctions::kPrivacyPolicyKey));
  // Two empty strings would pass the comparison above, so the link must also have some text.
  EXPECT_FALSE(Device::OpenedUrls()[0].empty());
}

}  // namespace
}  // namespace hh
