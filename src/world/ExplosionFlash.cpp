/*
 * Derives the flash's size, alpha and visibility from its age alone. OnEnable resets the age and
 * Update advances it, each passing it to Show. Awake has to store the full scale first, since Show
 * overwrites the transform's.
 */
#include "ExplosionFlash.hpp"

#include <algorithm>

#include "platform/anim/Tween.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hh {
namespace {

// Share of the full size and alpha at a time since the flash began.
float ScaleAt(float seconds) {
  float t = std::min(seconds / ExplosionFlash::kGrowTime, 1.0f);
  return ExplosionFlash::kStartScale + (1.0f - ExplosionFlash::kStartScale) * Tween::EaseOutBack(t);
}

float AlphaAt(float seconds) {
  if (seconds <= ExplosionFlash::kFadeStart) return 1.0f;
  float fade = ExplosionFlash::kFadeEnd - ExplosionFlash::kFadeStart;
  // At 0.775 s, halfway from 0.45 to 1.1, alpha is 0.5.
  return std::max(0.0f, 1.0f - (seconds - ExplosionFlash::kFadeStart) / fade);
}

}  // namespace

void ExplosionFlash::Awake() {
  picture_ = GetComponent<SpriteRenderer>();
  fullScale_ = transform().localScale();
}

void ExplosionFlash::OnEnable() {
  age_ = 0.0f;
  Show(age_);
}

void ExplosionFlash::Update() {
  // This tests the age before the step, so one last Show runs past the end and hides the picture.
  if (age_ > kFadeEnd) return;
  age_ += Time::deltaTime();
  Show(age_);
}

void ExplosionFlash::Show(float seconds) {
  transform().SetLocalScale(fullScale_ * ScaleAt(seconds));
  if (!picture_) return;
  picture_->color.a = AlphaAt(seconds);
  picture_->SetEnabled(seconds <= kFadeEnd);
}

}  // namespace hh
