/*
 * Turns hits on a wall into cracks and finally its collapse. New arrivals are sorted by tag: rams
 * and bullets go through Crack, which shows the next picture or calls Break, while the explosive
 * tags call Break directly.
 */
#include "WallManager.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hh {

void WallManager::Awake() {
  sprite_ = GetComponent<SpriteRenderer>();
  animator_ = GetComponent<Animator>();
  sound_ = GetComponent<AudioSource>();
}

void WallManager::Start() {
  if (hitParticle) hitParticle->Stop();
}

void WallManager::OnTriggerEnter2D(Collider2D& other) {
  // A broken wall has nothing left to break: knocks on its rubble would only
  // start the collapse over again.
  if (!touching_.Arrives(other) || broken_) return;
  if (other.CompareTag("Ram")) {
    RamHit();
  } else if (other.CompareTag("Bullet")) {
    BulletHit();
  } else if (other.CompareTag("Rocket") || other.CompareTag("Bomb") || other.CompareTag("ExplodableLoad")) {
    Break();
  }
}

// Runs for a broken wall too, matching Arrives, which is called before broken_ is tested.
void WallManager::OnTriggerExit2D(Collider2D& other) { touching_.Leaves(other); }

void WallManager::RamHit() {
  if (!couldHit) return;
  couldHit = false;
  if (sound_) sound_->Play();
  RestartDust();
  Crack();
  if (animator_) animator_->SetTrigger(kShake);
}

void WallManager::BulletHit() {
  // Bullets respect the ram's lock but do not set it, so successive bullets each count.
  if (!couldHit) return;
  RestartDust();
  Crack();
}

void WallManager::Crack() {
  // Tested before indexing, which keeps currentHit within wallSprites: hits 1 to 5 show pictures 0
  // to 4, and the sixth finds 5 and breaks the wall.
  if (currentHit > kLastCrack) {
    Break();
    return;
  }
  if (sprite_) sprite_->sprite = wallSprites[currentHit];
  ++currentHit;
}

void WallManager::RestartDust() {
  if (!hitParticle) return;
  hitParticle->Stop();
  hitParticle->Play();
}

BoxCollider2D* WallManager::SolidBox() const {
  for (const auto& c : gameObject().components()) {
    auto* box = dynamic_cast<BoxCollider2D*>(c.get());
    // Trigger boxes are skipped, so Break disables only the box that blocks the way.
    if (box && box->IsAlive() && !box->isTrigger()) return box;
  }
  return nullptr;
}

void WallManager::Break() {
  broken_ = true;
  if (animator_) animator_->SetTrigger(kDestroy);
  if (sprite_) sprite_->sprite = wallSprites[kLastCrack];
  if (BoxCollider2D* box = SolidBox()) box->SetEnabled(false);
  if (loseTrigger) loseTrigger->SetActive(false);
}

}  // namespace hh
