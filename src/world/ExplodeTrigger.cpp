/*
 * Turns contacts into lost strength and, once that is below zero, into an explosion in two stages.
 * An entering collider is first traced to the object it belongs to, so that only the first of that
 * object's pairs does damage, and the strength left then sets the sprite's grey. StartExplosion
 * clears canDestroy, which its callers test, and leaves the rest to a timed ObjectExplode that
 * ends by scheduling the object's destruction. Entries and exits must balance, or a toucher stays
 * listed and its next hit counts for nothing.
 */
#include "ExplodeTrigger.hpp"

#include <algorithm>

#include "ExplodeTriggerParent.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "session/UIManager.hpp"

namespace hh {
namespace {

// What a shot takes off, by its tag; nothing for anything that is not a shot.
int ShotDamage(const Collider2D& other) {
  if (other.CompareTag("Rocket")) return ExplodeTrigger::kRocketDamage;
  if (other.CompareTag("Bullet")) return ExplodeTrigger::kBulletDamage;
  if (other.CompareTag("Bomb")) return ExplodeTrigger::kBombDamage;
  return 0;
}

}  // namespace

void ExplodeTrigger::Awake() {
  sprite_ = GetComponent<SpriteRenderer>();
  sound_ = GetComponent<AudioSource>();
  overlaps_.reserve(kOverlapReserve);
}

void ExplodeTrigger::Start() {
  // The strength at this moment becomes full strength for the shade, so a change made before Start
  // moves the scale itself.
  fullStrength = static_cast<float>(strength);
  uiManager = HelicopterActivator::UIManagerScript;
}

const MethodTable* ExplodeTrigger::Methods() const {
  static const MethodTable table = MethodTable("ExplodeTrigger").Method("ObjectExplode", &ExplodeTrigger::ObjectExplode);
  return &table;
}

void ExplodeTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!FirstPair(other)) return;
  if (int damage = ShotDamage(other)) {
    strength -= damage;
    // Exactly zero survives: from 25, one rocket leaves 0, and a bullet after it gives -1 and sets
    // off the explosion.
    if (strength < 0 && canDestroy) StartExplosion();
  } else if (other.CompareTag("Vehicle")) {
    strength -= kVehicleDamage;
    // The game is lost here only if the vehicle itself sets off the explosion; when a shot has
    // done so already, canDestroy is false.
    if (strength < 0 && canDestroy) {
      StartExplosion();
      if (uiManager) {
        uiManager->PreGameOver();
        uiManager->ExplodeVehicleEnd();
      }
    }
  }
  RefreshShade();
}

void ExplodeTrigger::OnTriggerExit2D(Collider2D& other) {
  const GameObject* toucher = &Toucher(other);
  auto it = std::find_if(overlaps_.begin(), overlaps_.end(), [&](const Overlap& o) { return o.toucher == toucher; });
  if (it == overlaps_.end()) return;
  // A body and two wheels that entered as three pairs need three exits before the entry goes.
  // Order in the list means nothing, so the last entry then fills the gap.
  if (--it->pairs > 0) return;
  *it = overlaps_.back();
  overlaps_.pop_back();
}

const GameObject& ExplodeTrigger::Toucher(const Collider2D& other) {
  // Up through the parents that carry the same tag: the wheels of a vehicle
  // lead to its body, while a shot or a load stands for itself.
  const Transform* t = &other.transform();
  while (t->parent() && t->parent()->gameObject().CompareTag(other.tag())) t = t->parent();
  return t->gameObject();
}

bool ExplodeTrigger::FirstPair(const Collider2D& other) {
  const GameObject* toucher = &Toucher(other);
  for (Overlap& o : overlaps_) {
    if (o.toucher != toucher) continue;
    ++o.pairs;
    return false;
  }
  overlaps_.push_back({toucher, 1});
  return true;
}

void ExplodeTrigger::CheckDestroy() {
  // The caller has changed strength without passing through OnTriggerEnter2D, so the tint is still
  // the old one.
  RefreshShade();
  if (strength < 0 && canDestroy) StartExplosion();
}

float ExplodeTrigger::Shade(int strengthNow, float full) {
  float now = static_cast<float>(strengthNow);
  // With no hit points to lose there is no scale: full look until hit, then as at zero.
  float share = full > 0.0f ? now / full : (now >= full ? 1.0f : 0.0f);
  // With 100 as full, 100 gives 1.2, 60 gives 1, 0 gives 0.7, and -140 or less is held at 0.
  return std::max(0.0f, share * kShadeRange + kShadeAtZero);
}

void ExplodeTrigger::RefreshShade() {
  if (!sprite_) return;
  float c = Shade(strength, fullStrength);
  sprite_->color = Color(c, c, c, 1.0f);
}

void ExplodeTrigger::StartExplosion() {
  // Cleared at once, because hits that land during the delay would otherwise start the explosion
  // again.
  canDestroy = false;
  Invoke("ObjectExplode", kExplodeDelay);
  if (explosion) explosion->SetActive(true);
  if (sound_) sound_->Play();
}

BoxCollider2D* ExplodeTrigger::SolidBox() const {
  // The trigger area may be a box too; the one that goes is the solid one.
  for (const auto& c : gameObject().components()) {
    auto* box = dynamic_cast<BoxCollider2D*>(c.get());
    if (box && box->IsAlive() && !box->isTrigger()) return box;
  }
  return nullptr;
}

void ExplodeTrigger::ObjectExplode() {
  if (sprite_) sprite_->SetEnabled(false);
  if (type == kWheeled) {
    if (loseTrigger) loseTrigger->SetActive(false);
    if (auto* outline = GetComponent<PolygonCollider2D>()) outline->SetEnabled(false);
    if (wheel1) wheel1->SetEnabled(false);
    if (wheel2) wheel2->SetEnabled(false);
  } else {
    if (BoxCollider2D* box = SolidBox()) box->SetEnabled(false);
    if (type == kOneOfPair) {
      if (auto* pair = gameObject().GetComponentInParent<ExplodeTriggerParent>()) pair->CheckAndDestroyLoseTrigger();
    } else if (type == kGuardsLoseArea && loseTrigger) {
      loseTrigger->SetActive(false);
    }
  }
  ObjectDestroy();
}

// The wait leaves the sound, whose source sits on this same object, time to play after the picture
// has gone.
void ExplodeTrigger::ObjectDestroy() { Destroy(&gameObject(), kDestroyDelay); }

}  // namespace hh
