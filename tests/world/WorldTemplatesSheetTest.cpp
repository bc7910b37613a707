#include <gtest/gtest.h>

#include <array>

#include "../support/PreviewSheet.hpp"
#include "content/WorldPrefabs.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/ExplodeTrigger.hpp"

namespace hh {
namespace {

constexpr int kSheetW = 1920;
constexpr int kSheetH = 1080;
constexpr float kSheetHalfHeight = 6.0f;
constexpr float kRoad = -3.8f;
const Color kSky = Color::Hex(0x9fd8f5);
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kMidExplosion = 0.3f;  // the fireball full, the flecks flying
constexpr float kColourTolerance = 0.05f;

bool IsSky(Color c) {
  return std::abs(c.r - kSky.r) < kColourTolerance && std::abs(c.g - kSky.g) < kColourTolerance &&
         std::abs(c.b - kSky.b) < kColourTolerance;
}

class WorldTemplatesSheetTest : public testing::PreviewSheet {};

// The loads on the road, the pile with its lose area and sign, the gate, and a
// second pile caught in its explosion.
TEST_F(WorldTemplatesSheetTest, TemplatesAsPlacedInALevel) {
  OpenSheet(kSheetW, kSheetH, kSheetHalfHeight, kSky);
  std::array<Prefab, 6> loads = WorldPrefabs::Loads();
  std::array<Prefab, 21> constructions = WorldPrefabs::Constructions();
  const float loadX[] = {-9.0f, -7.0f, -5.7f, -3.6f, -1.4f, 0.2f};
  const float loadHalfHeight[] = {1.0f, 0.5f, 0.5f, 0.3f, 0.5f, 0.45f};
  for (size_t i = 0; i < loads.size(); ++i) rt.Instantiate(loads[i], {loadX[i], kRoad + loadHalfHeight[i]});
  constexpr Vec2 kPileAt{4.5f, kRoad};
  constexpr Vec2 kGateAt{-4.0f, 0.6f};  // up on the sheet, clear of the loads
  constexpr Vec2 kBlastAt{9.5f, kRoad};
  rt.Instantiate(constructions[7], kPileAt);
  rt.Instantiate(constructions[2], kGateAt);
  auto* blast = rt.Instantiate(constructions[7], kBlastAt)->GetComponent<ExplodeTrigger>();
  rt.Frame(kFrame);
  blast->strength = -1;
  blast->CheckDestroy();
  for (float t = 0.0f; t < kMidExplosion; t += kFrame) rt.Frame(kFrame);
  Shoot("world_templates.png");

  constexpr Vec2 kRightBarrel{0.5f, 0.4f};
  constexpr Vec2 kFireball{0.0f, 0.8f};
  EXPECT_FALSE(IsSky(PixelAt(kPileAt + kRightBarrel)));
  EXPECT_FALSE(IsSky(PixelAt(kBlastAt + kFireball)));
  EXPECT_FALSE(blast->GetComponent<SpriteRenderer>()->enabled());
}

}  // namespace
}  // namespace hh
