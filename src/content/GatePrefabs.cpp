#include "GatePrefabs.hpp"

#include "content/WorldArt.hpp"
#include "content/WorldPrefabKit.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/GateBar.hpp"
#include "world/LoseTrigger.hpp"
#include "world/SuspendedTrigger.hpp"

namespace hh {
namespace {

using Kit = WorldPrefabKit;

// Chains and ropes hang from this far above what they carry; their tops are
// off the top of most screens the player sees them on.
constexpr float kHangerLength = 3.0f;
// Behind the part they hold, so that they seem to reach under it.
constexpr int kBehindOrder = -1;

// A chain from `top` down to `bottom` (local), drawn behind what it holds.
void AddHanger(GameObject& root, const char* name, const Sprite& chain, Vec2 bottom, float length) {
  GameObject& c = Kit::Child(root, name, {bottom.x, bottom.y + length});
  Sprite s = chain;
  s.size.y = length;
  Kit::AddPicture(c, s, Kit::kWorldLayer, kBehindOrder);
}

// A load spot over a surface at the spot's origin: a load set down there (or
// still on the hook inside it) switches `gate` off.
SuspendedTrigger& AddLoadSpot(GameObject& parent, Vec2 at, Vec2 size, BoxCollider2D* gate) {
  GameObject& spot = Kit::Child(parent, "LoadSpot", at);
  Kit::AddBox(spot, size, {0.0f, size.y / 2.0f}, true);
  auto* trigger = spot.AddComponent<SuspendedTrigger>();
  trigger->loseTrigger = gate;
  return *trigger;
}

// The barrier that shows whether `area` is open: a striped bar whose foot is
// `foot` below the area's centre, slid up by `raise` while the way is open.
void AddBarrier(GameObject& area, const Sprite& bar, Vec2 foot, float length, float raise, const char* layer,
                int order) {
  GameObject& b = Kit::Child(area, "Barrier", foot);
  Sprite s = bar;
  s.size.y = length;
  Kit::AddPicture(b, s, layer, order);
  auto* g = b.AddComponent<GateBar>();
  g->gate = area.GetComponent<BoxCollider2D>();
  g->loseTrigger = area.GetComponent<LoseTrigger>();
  g->raise = {0.0f, raise};
}

// --- the counterweight gate (constructions[6]) --------------------------------------
// A basket hangs on a rope at the origin (its ring), and a shelf hangs to its
// right, where the loads for it wait (often on ledges, constructions[10]).
// The gate it holds open stands far ahead on the road: a striped barrier and
// its lose area, lowered until a load has lain in the basket for about as long
// as the barrier takes to rise; from then on it stands open for good, so that
// the load may be taken on to the next basket (a load lifted out sooner lets
// the barrier down again). On two-ship levels the
// layouts move the gate to (27, -1), or (-14, -1) on a mirrored one; a
// mirrored gate whose lose area a layout disarmed stands open for good.
// Sprite renderers in hierarchy order: [0] the rope, [1] the basket, [2] the
// shelf (the two that jeep levels tint), then the shelf's chains and the barrier.
constexpr Vec2 kBasketFloor{1.3f, 0.15f};
constexpr float kBasketFloorY = -1.2f;
constexpr Vec2 kBasketWall{0.12f, 0.95f};
constexpr float kBasketWallX = 0.75f;
constexpr float kBasketWallY = -0.75f;
constexpr Vec2 kBasketSpot{1.3f, 0.8f};
constexpr float kShelfLeft = 3.4f;
constexpr float kShelfRight = 8.0f;
constexpr float kShelfTop = 0.06f;
constexpr float kShelfThickness = 0.4f;
constexpr float kShelfChainInset = 0.3f;
constexpr Vec2 kGateAt{27.0f, -2.2f};
// Tall enough to reach the road from any basket height the levels use, and
// the ships' hulls once the layout has moved it to (27, -1).
constexpr Vec2 kGateArea{1.0f, 9.0f};
constexpr float kBarLength = 5.0f;
constexpr Vec2 kBarFoot{0.0f, -4.0f};
constexpr float kBarRaise = 4.5f;
constexpr float kBasketLatchSeconds = 1.0f;

// --- the ledge (constructions[10]) --------------------------------------------------
// A short post that stands on a counterweight gate's shelf with a plate on top
// that holds a barrel: two of them about 1 apart hold one between them. The
// origin is 0.5 above the post's foot; the plate's top is 1.11 above it.
constexpr float kLedgeFoot = -0.5f;
constexpr Vec2 kLedgePicture{1.0f, 1.7f};
constexpr Vec2 kLedgePlate{0.95f, 0.15f};
constexpr float kLedgePlateTop = 1.11f;
constexpr Vec2 kLedgePost{0.18f, 1.45f};

// --- the suspended platform (constructions[11]) ---------------------------------------
// A deck hung on two chains over the way, its top at the origin; a striped
// barrier hangs from it down across the road (or the water) 2.3 below, with
// the lose area that stops the vehicle. A load set on the deck swings the
// barrier up out of the way. On jeep levels the lose area also stops the
// attacking jeeps: take the load off once the level's jeep is through.
constexpr float kDeckWidth = 3.0f;
constexpr float kDeckChainInset = 0.25f;
constexpr Vec2 kDeckSpot{2.6f, 0.6f};
constexpr Vec2 kPlatformAreaAt{0.0f, -2.5f};
constexpr Vec2 kPlatformArea{1.2f, 3.6f};
constexpr float kPlatformBarTop = -0.2f;  // from the deck's top, under the planks
constexpr float kPlatformBarLength = 2.1f;
constexpr float kPlatformBarRaise = 2.2f;

// --- the hanging shelf (constructions[18]) ---------------------------------------------
// A shelf on two chains where a load can wait out of the vehicle's way; its
// top is at the origin. Its own picture is the shelf (the one jeep levels tint).

void AddDeck(GameObject& o, const Sprite& plank, float width) {
  Sprite s = plank;
  s.size.x = width;
  Kit::AddPicture(o, s);
  Kit::AddBox(o, {width, s.size.y}, {0.0f, -s.size.y / 2.0f}, false);
}

}  // namespace

Prefab GatePrefabs::CounterweightGate(const WorldArt& art) {
  Sprite basket = Kit::SpriteOf(art, "counterweight.basket");
  Sprite bar = Kit::SpriteOf(art, "counterweight.gate");
  Sprite chain = Kit::SpriteOf(art, "suspended.chain");
  Sprite plank = Kit::SpriteOf(art, "suspended.platform");
  return Prefab{"CounterweightGate", [=](GameObject& root) {
                  AddHanger(root, "Rope", chain, {}, kHangerLength);
                  GameObject& b = Kit::Child(root, "Basket", {});
                  Kit::AddPicture(b, basket);
                  Kit::AddBox(b, kBasketFloor, {0.0f, kBasketFloorY}, false);
                  for (float side : {-1.0f, 1.0f})
                    Kit::AddBox(b, kBasketWall, {side * kBasketWallX, kBasketWallY}, false);

                  GameObject& shelf = Kit::Child(root, "Shelf", {(kShelfLeft + kShelfRight) / 2.0f, kShelfTop});
                  Sprite s = plank;
                  s.size.y = kShelfThickness;
                  AddDeck(shelf, s, kShelfRight - kShelfLeft);
                  const float halfShelf = (kShelfRight - kShelfLeft) / 2.0f - kShelfChainInset;
                  for (float side : {-1.0f, 1.0f})
                    AddHanger(shelf, side < 0 ? "LeftChain" : "RightChain", chain, {side * halfShelf, 0.0f},
                              kHangerLength);

                  GameObject& gate = Kit::Child(root, "Gate", kGateAt);
                  BoxCollider2D* area = Kit::AddBox(gate, kGateArea, {}, true);
                  gate.AddComponent<LoseTrigger>();
                  AddBarrier(gate, bar, kBarFoot, kBarLength, kBarRaise, Kit::kBehindGroundLayer,
                             Kit::kBehindGroundOrder);
                  AddLoadSpot(b, {0.0f, kBasketFloorY}, kBasketSpot, area).latchSeconds = kBasketLatchSeconds;
                }};
}

Prefab GatePrefabs::Ledge(const WorldArt& art) {
  Sprite ledge = Kit::SpriteOf(art, "ledge");
  return Prefab{"Ledge", [=](GameObject& root) {
                  GameObject& post = Kit::Child(root, "Post", {0.0f, kLedgeFoot});
                  Sprite s = ledge;
                  s.size = kLedgePicture;
                  Kit::AddPicture(post, s);
                  Kit::AddBox(root, kLedgePlate, {0.0f, kLedgePlateTop - kLedgePlate.y / 2.0f}, false);
                  Kit::AddBox(root, kLedgePost, {0.0f, kLedgeFoot + kLedgePost.y / 2.0f}, false);
                }};
}

Prefab GatePrefabs::SuspendedPlatform(const WorldArt& art) {
  Sprite plank = Kit::SpriteOf(art, "suspended.platform");
  Sprite chain = Kit::SpriteOf(art, "suspended.chain");
  Sprite bar = Kit::SpriteOf(art, "counterweight.gate");
  return Prefab{"SuspendedPlatform", [=](GameObject& root) {
                  GameObject& deck = Kit::Child(root, "Deck", {});
                  AddDeck(deck, plank, kDeckWidth);
                  const float half = kDeckWidth / 2.0f - kDeckChainInset;
                  for (float side : {-1.0f, 1.0f})
                    AddHanger(root, side < 0 ? "LeftChain" : "RightChain", chain, {side * half, 0.0f},
                              kHangerLength);
                  GameObject& area = Kit::Child(root, "LoseArea", kPlatformAreaAt);
                  BoxCollider2D* lose = Kit::AddBox(area, kPlatformArea, {}, true);
                  area.AddComponent<LoseTrigger>();
                  const Vec2 foot{0.0f, kPlatformBarTop - kPlatformBarLength - kPlatformAreaAt.y};
                  AddBarrier(area, bar, foot, kPlatformBarLength, kPlatformBarRaise, Kit::kWorldLayer,
                             kBehindOrder - 1);
                  AddLoadSpot(deck, {}, kDeckSpot, lose);
                }};
}

Prefab GatePrefabs::HangingShelf(const WorldArt& art) {
  Sprite plank = Kit::SpriteOf(art, "suspended.platform");
  Sprite chain = Kit::SpriteOf(art, "suspended.chain");
  return Prefab{"HangingShelf", [=](GameObject& root) {
                  AddDeck(root, plank, plank.size.x);
                  const float half = plank.size.x / 2.0f - kDeckChainInset;
                  for (float side : {-1.0f, 1.0f})
                    AddHanger(root, side < 0 ? "LeftChain" : "RightChain", chain, {side * half, 0.0f},
                              kHangerLength);
                }};
}

}  // namespace hh
