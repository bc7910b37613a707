#include "TrainPrefabs.hpp"

#include "content/WorldArt.hpp"
#include "content/WorldPrefabKit.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace hh {
namespace {

using Kit = WorldPrefabKit;

// A coal tower beside the line, 0.6 above the rails at the origin: a mast
// (behind the track, so the train passes in front of it) with a tray on top
// where a lump of coal waits for the helicopter to drop it onto the train.
// The lump is the first child: the layouts that move it to (-6.8, 1.9) tip it
// out of the chute ahead of the tower, where it falls onto the rails for the
// train to take up as it comes.
constexpr float kMastFoot = -1.6f;  // into the ground, which hides it
constexpr Vec2 kMast{1.2f, 5.2f};
constexpr float kTrayTop = 3.6f;
constexpr float kTrayWidth = 2.2f;
constexpr float kCoalHalfHeight = 0.45f;

}  // namespace

Prefab TrainPrefabs::CoalTower(const WorldArt& art, const Prefab& coal) {
  Sprite column = Kit::SpriteOf(art, "lift.column");
  Sprite plank = Kit::SpriteOf(art, "suspended.platform");
  return Prefab{"CoalTower", [=](GameObject& root) {
                  GameObject& lump = Kit::Child(root, coal.name, {0.0f, kTrayTop + kCoalHalfHeight});
                  coal.build(lump);

                  GameObject& mast = Kit::Child(root, "Mast", {0.0f, kMastFoot});
                  Sprite m = column;
                  m.size = kMast;
                  Kit::AddPicture(mast, m, Kit::kBehindGroundLayer, Kit::kBehindGroundOrder);

                  GameObject& tray = Kit::Child(root, "Tray", {0.0f, kTrayTop});
                  Sprite t = plank;
                  t.size.x = kTrayWidth;
                  Kit::AddPicture(tray, t);
                  Kit::AddBox(tray, {kTrayWidth, t.size.y}, {0.0f, -t.size.y / 2.0f}, false);
                }};
}

}  // namespace hh
