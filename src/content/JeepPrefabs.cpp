#include "JeepPrefabs.hpp"

#include "content/VehiclePrefabs.hpp"
#include "content/WorldArt.hpp"
#include "content/WorldPrefabKit.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "vehicles/JeepSpeedTrigger.hpp"
#include "vehicles/JeepTrigger.hpp"
#include "world/GateBar.hpp"

namespace hh {
namespace {

using Kit = WorldPrefabKit;

// The ambush: an attacking jeep waits on a trapdoor hung high over the road,
// behind a chock. When the level's jeep drives into the area at the origin
// (reaching down past the road), the trapdoor and the chock give way, the
// attacker drops onto the road behind the level jeep and gives chase. The
// levels place it 5 to 8 above the road. The speed area, a tall strip the
// layout puts at (s, t), makes the attacker 1.6 times as fast once the level
// jeep has reached it.
constexpr float kAttackerX = -8.0f;
constexpr float kTrapdoorWidth = 4.2f;
constexpr float kTrapdoorThickness = 0.3f;
constexpr Vec2 kTrapdoorSlide{-4.6f, 0.0f};
constexpr float kChockX = -5.6f;
constexpr Vec2 kChock{0.3f, 0.7f};
constexpr Vec2 kChockLift{0.0f, 0.9f};
constexpr float kChainLength = 3.0f;
constexpr float kChainInset = 0.3f;
// From well below the road (on the lowest placing) to just over the trapdoor.
constexpr Vec2 kTriggerArea{2.0f, 12.0f};
constexpr Vec2 kTriggerCentre{0.0f, -4.0f};
constexpr Vec2 kSpeedArea{1.0f, 14.0f};
constexpr float kSlideSpeed = 6.0f;
constexpr int kBehindOrder = -1;

GateBar& SlideWhenGone(GameObject& o, BoxCollider2D* collider, Vec2 slide) {
  auto* g = o.AddComponent<GateBar>();
  g->gate = collider;
  g->raise = slide;
  g->speed = kSlideSpeed;
  return *g;
}

}  // namespace

Prefab JeepPrefabs::JeepAmbush(const WorldArt& art) {
  Sprite plank = Kit::SpriteOf(art, "suspended.platform");
  Sprite chain = Kit::SpriteOf(art, "suspended.chain");
  Sprite stopper = Kit::SpriteOf(art, "heavy.stopper");
  return Prefab{"JeepAmbush", [=](GameObject& root) {
                  auto* trigger = root.AddComponent<JeepTrigger>();
                  Kit::AddBox(root, kTriggerArea, kTriggerCentre, true);

                  GameObject& door = Kit::Child(root, "Trapdoor", {kAttackerX, 0.0f});
                  Sprite s = plank;
                  s.size = {kTrapdoorWidth, kTrapdoorThickness};
                  Kit::AddPicture(door, s);
                  BoxCollider2D* floor = Kit::AddBox(door, s.size, {0.0f, -kTrapdoorThickness / 2.0f}, false);
                  SlideWhenGone(door, floor, kTrapdoorSlide);
                  const float half = kTrapdoorWidth / 2.0f - kChainInset;
                  for (float side : {-1.0f, 1.0f}) {
                    GameObject& c = Kit::Child(door, side < 0 ? "LeftChain" : "RightChain",
                                               {side * half, kChainLength});
                    Sprite link = chain;
                    link.size.y = kChainLength;
                    Kit::AddPicture(c, link, Kit::kWorldLayer, kBehindOrder);
                  }

                  GameObject& chock = Kit::Child(root, "Chock", {kChockX, 0.0f});
                  Sprite block = stopper;
                  block.size = kChock;
                  Kit::AddPicture(chock, block);
                  BoxCollider2D* stop = Kit::AddBox(chock, kChock, {0.0f, kChock.y / 2.0f}, false);
                  SlideWhenGone(chock, stop, kChockLift);

                  GameObject& speed = Kit::Child(root, "SpeedArea", {});
                  Kit::AddBox(speed, kSpeedArea, {}, true);
                  speed.AddComponent<JeepSpeedTrigger>()->jeepTrigger = trigger;

                  trigger->jeep = &VehiclePrefabs::AttackingJeep(root, kAttackerX, 0.0f);
                  trigger->construction = floor;
                  trigger->stop = stop;
                  trigger->speedTrigger = &speed;
                }};
}

}  // namespace hh
