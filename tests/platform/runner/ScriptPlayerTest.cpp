/*
 * Plays short text scripts against a real runtime and input module and checks what a component in
 * the scene sees frame by frame. The fixture supplies the player's screen as lambdas: they locate
 * one known object, convert canvas units to pixels, and collect log lines and screenshot paths.
 * Play parses the text and repeats BeforeFrame, finished, Frame and AfterFrame until the script
 * ends. During Frame the scene's recorder appends one entry to the fixture's list, which grows
 * across scripts, so a test that indexes into it after an earlier run clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/input/Input.hpp"
#include "platform/runner/RunError.hpp"
#include "platform/runner/ScriptPlayer.hpp"

namespace hh {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// What the game saw in each frame: the script's finger and the keys.
struct Seen {
  bool down = false;
  bool pressed = false;
  bool released = false;
  Vec2 at{};
  bool space = false;
  Vec2 stick{};
};

// Its Update copies the input as it stands in that frame. With no pointer of the script's id the
// entry keeps its defaults: finger up, at the origin.
class Recorder : public Component {
 public:
  // Borrowed from the fixture and used without a null check, so it must be set before the first
  // Update.
  std::vector<Seen>* frames = nullptr;
  void Update() override {
    Seen s;
    for (const Pointer& p : Input::Find()->pointers())
      if (p.id == ScriptPlayer::kPointer) {
        s.down = p.down;
        s.pressed = p.pressedThisFrame;
        s.released = p.releasedThisFrame;
        s.at = p.position;
      }
    s.space = Input::GetKey(Key::Space);
    s.stick = Input::Stick();
    frames->push_back(s);
  }
};

// A craft that the stick accelerates and the air slows, like a helicopter
// whose lift carries its weight.
class Craft : public Component {
 public:
  static constexpr float kPush = 12.0f;
  static constexpr float kDrag = 1.5f;
  bool stuck = false;
  Vec2 velocity{};
  void Update() override {
    if (stuck) return;
    // Velocity is updated first and the position then uses the new value. At full stick from rest
    // one frame adds 12 / 60 = 0.2, and the speed levels off where push equals drag, at 12 / 1.5 =
    // 8 units a second.
    velocity += (Input::Stick() * kPush - velocity * kDrag) * kFrame;
    transform().SetPosition(transform().position() + velocity * kFrame);
  }
};

class ScriptPlayerTest : public ::testing::Test {
 protected:
  ScriptPlayerTest() {
    input = rt.AddModule(std::make_unique<Input>());
    rt.RegisterScene("MenuScene", [this](Runtime& r) {
      r.CreateObject("PlayButton")->AddComponent<Recorder>()->frames = &frames;
    });
    rt.LoadScene("MenuScene");
    // Canvas units are pixels at twice the size, y flipped around a 720-pixel screen.
    screen.locate = [](const std::string& name) -> std::optional<Vec2> {
      // The answer is already in pixels, unlike the numbers in a script. Other names give nullopt,
      // which a command such as press reports as a missing object.
      if (name == "PlayButton") return Vec2{100, 200};
      return std::nullopt;
    };
    screen.toPixels = [](Vec2 p) { return Vec2{p.x * 2, 720 - p.y * 2}; };
    // A distance has no origin, so it is scaled and flipped but not shifted: (50, 10) becomes
    // (100, -20).
    screen.deltaToPixels = [](Vec2 d) { return Vec2{d.x * 2, -d.y * 2}; };
    screen.log = [this](const std::string& line) { logged.push_back(line); };
    screen.screenshot = [this](const std::string& path) { shots.push_back(path); };
  }

  // Plays the whole script; returns the frames it took.
  int Play(const char* text) {
    script = Script::Parse(text, "s.txt");
    ScriptPlayer player(script, rt, *input, screen);
    int count = 0;
    while (true) {
      player.BeforeFrame();
      // Asked after BeforeFrame, so commands that need no frame are used up there and a script of
      // nothing else returns 0.
      if (player.finished()) return count;
      rt.Frame(kFrame);
      player.AfterFrame(kFrame);
      ++count;
    }
  }

  std::string FailureOf(const char* text) {
    try {
      Play(text);
    } catch (const RunError& e) {
      EXPECT_EQ(e.exitCode(), RunError::kFailure);
      return e.what();
    }
    return "no failure";
  }

  Runtime rt;
  Input* input = nullptr;
  ScriptPlayer::Screen screen;
  Script script;
  std::vector<Seen> frames;
  std::vector<std::string> logged;
  std::vector<std::string> shots;
};

TEST_F(ScriptPlayerTest, PressIsDownForOneFrameThenUpAtTheObjectsCentre) {
  EXPECT_EQ(Play("press PlayButton\n"), 2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frames[0].pressed && frames[0].down);
  EXPECT_EQ(frames[0].at, (Vec2{100, 200}));
  EXPECT_TRUE(frames[1].released && !frames[1].down);
}

TEST_F(ScriptPlayerTest, WaitsAndHoldsLastTheirTimeInFrames) {
  EXPECT_EQ(Play("wait 0.5\n"), 30);
  frames.clear();
  EXPECT_EQ(Play("frames 7\nwait 0\n"), 7);
  frames.clear();
  Play("hold PlayButton 0.25\n");
  int downFrames = 0;
  for (const Seen& s : frames) downFrames += s.down ? 1 : 0;
  // 0.25 s at 60 frames a second is 15 frames; the release that follows is not counted as down.
  EXPECT_EQ(downFrames, 15);
  EXPECT_TRUE(frames.back().released);
}

TEST_F(ScriptPlayerTest, DragAndTapSpeakCanvasUnits) {
  Play("drag PlayButton 50 10 0.1\n");
  EXPECT_TRUE(frames.front().pressed);
  EXPECT_EQ(frames.front().at, (Vec2{100, 200}));
  EXPECT_TRUE(frames.back().released);
  // The offset (50, 10) is (100, -20) in pixels, added to the start at (100, 200).
  EXPECT_EQ(frames.back().at, (Vec2{200, 180}));
  // The finger travels on the way, so that a drag threshold is crossed gradually.
  bool between = false;
  for (const Seen& s : frames) between |= s.at.x > 100 && s.at.x < 200;
  EXPECT_TRUE(between);

  frames.clear();
  Play("tap 10 20\n");
  EXPECT_EQ(frames.front().at, (Vec2{20, 680}));
}

TEST_F(ScriptPlayerTest, KeysAndStickReachInput) {
  Play("key space\nstick 0.5 -1\nframes 1\nstick 0 0\nframes 1\n");
  // The key takes two frames, down and up, and each stick and frames command takes one: 2 + 4 = 6.
  ASSERT_EQ(frames.size(), 6u);
  EXPECT_TRUE(frames[0].space);
  EXPECT_FALSE(frames[1].space);
  EXPECT_EQ(frames[2].stick, (Vec2{0.5f, -1.0f}));
  EXPECT_EQ(frames[3].stick, (Vec2{0.5f, -1.0f})) << "the stick is held until changed";
  EXPECT_EQ(frames[5].stick, (Vec2{}));
}

TEST_F(ScriptPlayerTest, ChecksAndLogsTakeNoFrame) {
  EXPECT_EQ(Play("expect-scene MenuScene\nexpect-object PlayButton\nlog all good\n"), 0);
  EXPECT_EQ(logged, (std::vector<std::string>{"all good"}));
  EXPECT_EQ(Play("screenshot a.png\n"), 1);
  EXPECT_EQ(shots, (std::vector<std::string>{"a.png"}));
}

TEST_F(ScriptPlayerTest, FailuresNameTheLineAndWhatWasWrong) {
  EXPECT_EQ(FailureOf("wait 0.1\n\nexpect-scene GameScene\n"),
            "s.txt:3: expect-scene GameScene: the active scene is \"MenuScene\"");
  EXPECT_EQ(FailureOf("expect-object Helicopter\n"), "s.txt:1: expect-object Helicopter: no active object has that name");
  EXPECT_EQ(FailureOf("frames 1\npress Missing\n"), "s.txt:2: press: no active interface object named \"Missing\"");
  rt.FindByName("PlayButton")->SetActive(false);
  EXPECT_EQ(FailureOf("expect-object PlayButton\n"), "s.txt:1: expect-object PlayButton: no active object has that name");
}

TEST_F(ScriptPlayerTest, FlyToSteersAnObjectToAPointAndLetsGo) {
  Craft* craft = rt.CreateObject("Craft")->AddComponent<Craft>();
  const std::vector<Vec2> targets = {{10, 3}, {-4, -2}, {0.2f, 0.1f}};
  for (Vec2 target : targets) {
    SCOPED_TRACE(testing::Message() << "to " << target.x << ", " << target.y);
    frames.clear();
    // The extra frame at the end lets the recorder see the stick after the flight has finished.
    Play(("fly-to Craft " + std::to_string(target.x) + " " + std::to_string(target.y) + " 10\nframes 1\n").c_str());
    EXPECT_LT((craft->transform().position() - target).Length(), 0.1f);
    EXPECT_LT(craft->velocity.Length(), 0.3f) << "arrives nearly still";
    EXPECT_EQ(frames.back().stick, (Vec2{})) << "and lets go of the stick";
  }
  // Through a waypoint without stopping there.
  craft->transform().SetPosition({});
  craft->velocity = {};
  // The 1 after the time limit lets the flight end within 1 unit of the point instead of settling
  // on it.
  Play("fly-to Craft 6 0 10 1\n");
  EXPECT_LT((craft->transform().position() - Vec2{6, 0}).Length(), 1.0f);
  EXPECT_GT(craft->velocity.x, 1.0f) << "still under way";
  EXPECT_GT(frames.back().stick.x, 0.0f) << "the stick still pushed";
  craft->stuck = true;
  // Finding the prefix at position 0 means the message starts with it; the rest is left open.
  EXPECT_EQ(FailureOf("fly-to Craft 5 5 0.5\n").rfind("s.txt:1: fly-to Craft: still ", 0), 0u);
  EXPECT_EQ(FailureOf("fly-to Nobody 5 5\n"), "s.txt:1: fly-to: no active object named \"Nobody\"");
}

TEST_F(ScriptPlayerTest, FollowKeepsAnObjectAtAnOffsetFromTheNearestOfItsNameAsItMoves) {
  Craft* craft = rt.CreateObject("Craft")->AddComponent<Craft>();
  craft->transform().SetPosition({0, 4});
  GameObject* far = rt.CreateObject("Barrel");
  // From the craft at (0, 4) this barrel is about 30 units away and the other about 4.5.
  far->transform().SetPosition({-30, 0});
  Craft* near = rt.CreateObject("Barrel")->AddComponent<Craft>();
  near->transform().SetPosition({2, 0});
  // The stick moves every craft that is not stuck, so without this the barrel would be steered
  // along with its follower.
  near->stuck = true;
  // The nearer barrel sails off to the right at 1 unit a second.
  struct Sail : Component {
    void Update() override { transform().SetPosition(transform().position() + Vec2{1.0f, 0.0f} * kFrame); }
  };
  near->gameObject().AddComponent<Sail>();
  frames.clear();
  Play("follow Craft Barrel 0 1.5 8\nframes 1\n");
  // It trails a little: the steering pushes in proportion to the distance,
  // and holding a pace against the air takes a steady push.
  const Vec2 gap = craft->transform().position() - near->transform().position();
  EXPECT_LT((gap - Vec2{0.0f, 1.5f}).Length(), 0.2f) << "above the sailing barrel, not the far one";
  // Drag at 1 unit a second is 1.5, so the steady push is 1.5 / 12 = 0.125 of the stick.
  EXPECT_NEAR(craft->velocity.x, 1.0f, 0.1f) << "at its pace";
  EXPECT_EQ(frames.back().stick, (Vec2{})) << "and lets go when the time is up";
  EXPECT_EQ(FailureOf("follow Craft Nobody 0 1 1\n"), "s.txt:1: follow: no active object named \"Nobody\"");
}

}  // namespace
}  // namespace hh
