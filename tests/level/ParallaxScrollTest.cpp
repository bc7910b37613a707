#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/BackgroundRewinder.hpp"
#include "level/ParallaxScroll.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace hh {
namespace {

constexpr float kStep = 0.02f;  // one physics step per frame
constexpr float kTolerance = 1e-4f;
// Neither coordinate is zero or a resting height, so a layer that fails to follow x shows, and the
// clouds can be seen to keep their y of 1.25.
constexpr Vec2 kSceneLayerPos{3.0f, 1.25f};  // where the scene puts each layer

class ParallaxScrollTest : public ::testing::Test {
 protected:
  ParallaxScrollTest() {
    parallax = rt.CreateObject("parallax")->AddComponent<ParallaxScroll>();
    for (int i = 0; i < ParallaxScroll::kLayerCount; ++i) {
      GameObject* layer = rt.CreateObject("layer" + std::to_string(i));
      layer->transform().SetLocalPosition(kSceneLayerPos);
      parallax->backgrounds[i] = layer->AddComponent<MeshRenderer>();
    }
    // The terrain number is part of each path, which lets a test tell from the path alone which
    // material was picked.
    for (int t = 0; t < ParallaxScroll::kTerrainCount; ++t) {
      parallax->background0Materials[t].texturePath = "backgrounds/terrain" + std::to_string(t) + "/far.svg";
      parallax->background2Materials[t].texturePath = "backgrounds/terrain" + std::to_string(t) + "/near.svg";
    }
    heli = rt.CreateObject("helicopter");
    parallax->helicopter = heli;
  }

  // Moves the object in one jump, then runs the frames in which the layers react. More than one
  // step lets time pass while the object stands still.
  void FlyTo(Vec2 p, int steps = 1) {
    heli->transform().SetPosition(p);
    for (int i = 0; i < steps; ++i) rt.Frame(kStep);
  }
  Transform& Layer(int i) { return parallax->backgrounds[i]->transform(); }
  void ExpectScale(Vec2 scale) {
    for (int i = 0; i < ParallaxScroll::kLayerCount; ++i) {
      EXPECT_NEAR(Layer(i).localScale().x, scale.x, kTolerance) << "layer " << i;
      EXPECT_NEAR(Layer(i).localScale().y, scale.y, kTolerance) << "layer " << i;
    }
  }
  void ExpectHeights(float far, float clouds, float nearLayer) {
    EXPECT_NEAR(Layer(ParallaxScroll::kFarLayer).position().y, far, kTolerance);
    EXPECT_NEAR(Layer(ParallaxScroll::kCloudLayer).position().y, clouds, kTolerance);
    EXPECT_NEAR(Layer(ParallaxScroll::kNearLayer).position().y, nearLayer, kTolerance);
  }
  Vec2 Offset(int i) { return parallax->backgrounds[i]->material.textureOffset; }

  Runtime rt;
  ParallaxScroll* parallax;
  GameObject* heli;
};

// The spot at y 2 is the border case and still counts as resting. Three frames per spot would
// reveal a scale or height that builds up from frame to frame.
TEST_F(ParallaxScrollTest, AtOrBelowTheClimbHeightTheLayersRestAndOnlyFollowX) {
  const std::vector<Vec2> spots = {{0, 0}, {57.3f, -1.5f}, {-12, 2}, {140, 1.99f}};
  for (Vec2 spot : spots) {
    SCOPED_TRACE(testing::Message() << "x " << spot.x << " y " << spot.y);
    parallax->RunOnStart();
    FlyTo(spot, 3);
    ExpectScale(ParallaxScroll::kRestingScale);
    ExpectHeights(ParallaxScroll::kFarRestingY, kSceneLayerPos.y, ParallaxScroll::kNearRestingY);
    for (int i = 0; i < ParallaxScroll::kLayerCount; ++i) EXPECT_NEAR(Layer(i).position().x, spot.x, kTolerance);
  }
}

struct ClimbCase {
  float y;
  float scaleX;
  float farY;
  float nearY;
};

TEST_F(ParallaxScrollTest, ClimbingGrowsAndRaisesTheLayers) {
  // From y 3.5 to 8 the width grows by 14.175 over 4.5 units, or 3.15 per unit; the far layer
  // rises 0.9 and the near one 0.8 per unit. The height of a layer stays 9/16 of its width.
  const std::vector<ClimbCase> cases = {
      {3.5f, 28.2258f, 4.65f, 6.2f},
      {8.0f, 42.4008f, 8.7f, 9.8f},
  };
  for (const ClimbCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y);
    parallax->RunOnStart();
    FlyTo({10, c.y});
    ExpectScale({c.scaleX, c.scaleX * 9.0f / 16.0f});
    ExpectHeights(c.farY, kSceneLayerPos.y, c.nearY);
  }
  // Coming back down leaves them as they were: only x keeps following.
  FlyTo({20, 1.0f});
  ExpectScale({42.4008f, 42.4008f * 9.0f / 16.0f});
  ExpectHeights(8.7f, kSceneLayerPos.y, 9.8f);
  EXPECT_NEAR(Layer(0).position().x, 20.0f, kTolerance);
}

// Looks for a step where the resting layout hands over to the climbing one. At 3.15 per unit a
// rise of 0.01 widens the layers by about 0.0315, just under the limit of 0.04.
TEST_F(ParallaxScrollTest, CrossingTheClimbHeightGrowsWithoutAJump) {
  parallax->RunOnStart();
  float previous = ParallaxScroll::kRestingScale.x;
  // The added tolerance keeps the final step at 2.1 in the loop even if the repeated additions end
  // slightly above it.
  for (float y = 1.9f; y <= 2.1f + kTolerance; y += 0.01f) {
    FlyTo({0, y});
    const float scale = Layer(ParallaxScroll::kNearLayer).localScale().x;
    EXPECT_GE(scale, previous - kTolerance) << "y " << y;
    EXPECT_LE(scale - previous, 0.04f) << "a jump at y " << y;
    previous = scale;
  }
  // The last y is a sum of many small steps and just close to 2.1, hence the wider margin.
  EXPECT_NEAR(previous, ParallaxScroll::ClimbScale(2.1f).x, 1e-3f);
  // The climbing formula must give the resting scale at the border itself; otherwise the layers
  // would jump there.
  EXPECT_NEAR(ParallaxScroll::ClimbScale(ParallaxScroll::kClimbHeight).x, ParallaxScroll::kRestingScale.x, kTolerance);
  EXPECT_NEAR(ParallaxScroll::ClimbScale(ParallaxScroll::kClimbHeight).y, ParallaxScroll::kRestingScale.y, kTolerance);
}

TEST_F(ParallaxScrollTest, RetargetingKeepsTheEnlargedLayoutOnlyForATargetAboveTheClimbHeight) {
  struct Case {
    float targetY;
    bool keepsEnlarged;
  };
  for (Case c : {Case{5.0f, true}, Case{1.0f, false}}) {
    SCOPED_TRACE(testing::Message() << "target y " << c.targetY);
    parallax->RunOnStart();
    FlyTo({0, 4.0f});
    GameObject* marker = rt.CreateObject("marker");
    marker->transform().SetPosition({30, c.targetY});
    // No frame runs between this call and the checks, so they see what the call itself does. With
    // the target at y 5 the scale is still the one for y 4, where the helicopter was; with the
    // target at y 1 the layers go back to rest at once.
    parallax->SetNewTargetObject(marker);
    EXPECT_EQ(parallax->currentObject.get(), marker);
    if (c.keepsEnlarged) {
      ExpectScale(ParallaxScroll::ClimbScale(4.0f));
    } else {
      ExpectScale(ParallaxScroll::kRestingScale);
      ExpectHeights(ParallaxScroll::kFarRestingY, kSceneLayerPos.y, ParallaxScroll::kNearRestingY);
    }
  }
}

// The three layers scroll differently: the clouds by position plus a drift that grows each step,
// the near layer by position alone (40 * 0.005 = 0.2), and the far layer not at all.
TEST_F(ParallaxScrollTest, CloudsDriftWhileTheFollowedObjectStandsStill) {
  parallax->RunOnStart();
  FlyTo({40, 0});
  const float clouds = Offset(ParallaxScroll::kCloudLayer).x;
  FlyTo({40, 0}, 10);
  // 0.05 of drift per step, at the background speed of 0.005 per unit.
  EXPECT_NEAR(Offset(ParallaxScroll::kCloudLayer).x - clouds, 10 * 0.00025f, 1e-5f);
  EXPECT_NEAR(Offset(ParallaxScroll::kNearLayer).x, 40 * 0.005f, 1e-6f);
  EXPECT_EQ(Offset(ParallaxScroll::kFarLayer).x, 0.0f);
  // A restart does not wind the drift back.
  const float drift = parallax->cloudSpeed;
  parallax->RunOnStart();
  FlyTo({40, 0});
  // cloudSpeed holds the drift gathered so far. Had the restart cleared it, a single step would
  // have brought it back to just 0.05, well below the sum of the earlier steps.
  EXPECT_GT(parallax->cloudSpeed, drift);
}

TEST_F(ParallaxScrollTest, TerrainNumberPicksTheFarAndNearPicturesAndLeavesTheClouds) {
  // The clouds get a path of their own first, so the check below can tell that SetBackgrounds left
  // them alone.
  parallax->backgrounds[ParallaxScroll::kCloudLayer]->material.texturePath = "backgrounds/clouds.svg";
  parallax->SetBackgrounds(5);
  EXPECT_EQ(parallax->backgrounds[0]->material.texturePath, "backgrounds/terrain5/far.svg");
  EXPECT_EQ(parallax->backgrounds[1]->material.texturePath, "backgrounds/clouds.svg");
  EXPECT_EQ(parallax->backgrounds[2]->material.texturePath, "backgrounds/terrain5/near.svg");
}

// The row moves 5/9 of the followed x, counted from where it started: 180 gives 100 and -36 gives
// -20. Going straight from 180 to -36 shows that the place comes from the current x and not from
// adding up movements.
TEST(BackgroundRewinderTest, SlidesAtAFractionOfTheFollowedX) {
  Runtime rt;
  GameObject* heli = rt.CreateObject("helicopter");
  GameObject* row = rt.CreateObject("scenery row");
  constexpr Vec2 kStart{-7.0f, 2.5f};
  // The row is placed before the component is added and before the first frame, because its slide
  // is measured from this position.
  row->transform().SetPosition(kStart);
  auto* rewinder = row->AddComponent<BackgroundRewinder>();
  rewinder->helicopter = heli;
  struct Case {
    float followedX;
    float rowX;
  };
  for (Case c : {Case{0, kStart.x}, Case{180, kStart.x + 100}, Case{-36, kStart.x - 20}}) {
    heli->transform().SetPosition({c.followedX, 6});
    rt.Frame(kStep);
    EXPECT_NEAR(row->transform().position().x, c.rowX, kTolerance) << "followed x " << c.followedX;
    // Compared exactly: the followed object is at y 6, and none of that may reach the row's
    // height.
    EXPECT_EQ(row->transform().position().y, kStart.y);
  }
  // The camera's free view takes the row along instead.
  GameObject* marker = rt.CreateObject("marker");
  marker->transform().SetPosition({90, 0});
  // The helicopter stays assigned and still stands at -36, so a shift of 90 * 5/9 = 50 proves that
  // currentObject takes precedence.
  rewinder->currentObject = marker;
  rt.Frame(kStep);
  EXPECT_NEAR(row->transform().position().x, kStart.x + 50, kTolerance);
}

}  // namespace
}  // namespace hh
