#include "ShotPrefabs.hpp"

#include <string>
#include <vector>

#include "content/WorldArt.hpp"
#include "content/WorldPrefabKit.hpp"
#include "content/WorldPrefabs.hpp"
#include "helicopter/BombTrigger.hpp"
#include "helicopter/BulletTrigger.hpp"
#include "helicopter/RocketTrigger.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hh {
namespace {

// Shots hang on and leave from the helicopter's side, so they draw in front
// of its parts (the model takes the orders from 100 on the default layer).
constexpr int kShotOrder = 200;

// The rocket's motor pushes about its weight up at 60 frames a second.
constexpr float kRocketMass = 0.1f;
constexpr Vec2 kRocketShape{0.8f, 0.2f};
constexpr Vec2 kRocketTail{-0.42f, 0.0f};
constexpr float kRocketBlast = 0.6f;  // of an obstacle's explosion

// A bomb falls nearly freely: its push is a small share of its weight.
constexpr float kBombMass = 0.1f;
constexpr float kBombDrag = 0.2f;
constexpr float kBombBlast = 0.8f;
// The bomb's outline as drawn: tail fins on the left, the round nose right.
const std::vector<Vec2> kBombOutline{{-0.25f, -0.11f}, {0.1f, -0.13f}, {0.23f, -0.06f},
                                     {0.23f, 0.06f},   {0.1f, 0.13f},  {-0.25f, 0.11f}};

// A bullet's push balances its weight, so it flies flat.
constexpr float kBulletMass = 0.001f;
constexpr Vec2 kBulletShape{0.3f, 0.12f};
constexpr float kBulletBlast = 0.18f;

// The rocket's exhaust: a steady trail of small puffs left behind in the air.
constexpr int kTrailCapacity = 40;
constexpr float kTrailRate = 45.0f;
constexpr ParticleBurst::Range kTrailSpeed{0.2f, 0.6f};
constexpr ParticleBurst::Range kTrailLifetime{0.3f, 0.6f};
constexpr ParticleBurst::Range kTrailSize{0.12f, 0.22f};
constexpr float kTrailGrowth = 2.5f;
constexpr Color kTrailStart = Color::Hex(0xffd27a);
constexpr Color kTrailEnd = Color::Hex(0x9aa3ad, 0.0f);

constexpr const char* kBlastClip = "explosion";

// The pictures are looked up once, when the templates are made, not per shot.
struct Pictures {
  Sprite shot;
  Sprite fireball;
  Sprite smoke;
};

Pictures Load(const std::string& shot) {
  const WorldArt art = WorldArt::LoadDefault();
  return {WorldPrefabKit::SpriteOf(art, shot), WorldPrefabKit::SpriteOf(art, "effect.explosion"),
          WorldPrefabKit::SpriteOf(art, "effect.smoke")};
}

Rigidbody2D& ShotBody(GameObject& root, const char* tag, const Sprite& picture, float mass) {
  root.tag = tag;
  WorldPrefabKit::AddPicture(root, picture, WorldPrefabKit::kWorldLayer, kShotOrder);
  auto* body = root.AddComponent<Rigidbody2D>();
  body->SetMass(mass);
  return *body;
}

void TriggerBox(GameObject& root, Vec2 size) {
  auto* box = root.AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetTrigger(true);
}

// The blast that stays behind when the shot goes off, with its bang when it has one.
GameObject& Blast(GameObject& root, const Sprite& fireball, float scale, const char* clip) {
  GameObject& blast = WorldPrefabs::Explosion(root, fireball, {}, scale);
  if (clip) WorldPrefabKit::AddSound(blast, clip);
  return blast;
}

GameObject& Trail(GameObject& root, const Sprite& puff) {
  GameObject* o = root.runtime().CreateObject("Smoke", &root.transform());
  o->transform().SetLocalPosition(kRocketTail);
  auto* p = o->AddComponent<ParticleBurst>();
  p->SetCapacity(kTrailCapacity);
  p->SetSortingLayer(WorldPrefabKit::kEffectsLayer);
  p->sprite = puff;
  p->direction = 180.0f;
  p->spread = 30.0f;
  p->speed = kTrailSpeed;
  p->lifetime = kTrailLifetime;
  p->size = kTrailSize;
  p->endSize = kTrailGrowth;
  p->startColor = kTrailStart;
  p->endColor = kTrailEnd;
  p->burstCount = 0;
  p->emissionRate = kTrailRate;
  p->duration = -1.0f;
  p->playOnStart = true;
  o->SetActive(false);
  return *o;
}

}  // namespace

Prefab ShotPrefabs::Rocket() {
  return {"Rocket", [art = Load("effect.rocket")](GameObject& root) {
            Rigidbody2D& body = ShotBody(root, "Rocket", art.shot, kRocketMass);
            TriggerBox(root, kRocketShape);
            auto* rocket = root.AddComponent<RocketTrigger>();
            rocket->rocketRb = &body;
            rocket->smoke = &Trail(root, art.smoke);
            rocket->explosion = &Blast(root, art.fireball, kRocketBlast, kBlastClip);
          }};
}

Prefab ShotPrefabs::Bomb() {
  return {"Bomb", [art = Load("effect.bomb")](GameObject& root) {
            Rigidbody2D& body = ShotBody(root, "Bomb", art.shot, kBombMass);
            body.SetDrag(kBombDrag);
            auto* shape = root.AddComponent<PolygonCollider2D>();
            shape->SetPoints(kBombOutline);
            shape->SetTrigger(true);
            auto* bomb = root.AddComponent<BombTrigger>();
            bomb->bombRb = &body;
            bomb->explosion = &Blast(root, art.fireball, kBombBlast, kBlastClip);
          }};
}

Prefab ShotPrefabs::Bullet() {
  return {"Bullet", [art = Load("effect.bullet")](GameObject& root) {
            Rigidbody2D& body = ShotBody(root, "Bullet", art.shot, kBulletMass);
            TriggerBox(root, kBulletShape);
            auto* bullet = root.AddComponent<BulletTrigger>();
            bullet->bulletRb = &body;
            // A hit makes no sound of its own: the gun is loud enough.
            bullet->explosion = &Blast(root, art.fireball, kBulletBlast, nullptr);
          }};
}

}  // namespace hh
