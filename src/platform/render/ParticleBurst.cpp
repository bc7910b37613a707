/*
 * Keeps flecks in a preallocated pool whose first alive_ entries are the live ones. Play restarts
 * the emission clock and throws the burst; Update then has Simulate emit at the steady rate,
 * retire old flecks and move the rest. Draw turns the visible ones into a single batch. Emitting,
 * stepping and drawing all rely on the live flecks staying packed at the front.
 */
#include "platform/render/ParticleBurst.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/ShapeBatch.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {

namespace {
// A range whose max is not above its min gives min and takes nothing from the random source.
float Pick(ParticleBurst::Range r) { return r.max > r.min ? Random::Range(r.min, r.max) : r.min; }
}  // namespace

ParticleBurst::ParticleBurst() { SetCapacity(kDefaultCapacity); }

void ParticleBurst::SetCapacity(int particles) {
  pool_.resize(static_cast<size_t>(std::max(particles, 0)));
  // Shrinking cuts off the flecks past the new end, so the count must follow or later loops would
  // index beyond the pool.
  alive_ = std::min(alive_, capacity());
}

void ParticleBurst::Emit(int count) {
  const Vec2 origin = transform().position();
  const int room = std::min(count, capacity() - alive_);
  if (room > 0) emitted_ = true;
  for (int i = 0; i < room; ++i) {
    Particle& p = pool_[static_cast<size_t>(alive_++)];
    const float angle = (direction + Random::Range(-0.5f, 0.5f) * spread) * Mathf::kDeg2Rad;
    const float v = Pick(speed);
    p.position = origin;
    p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
    p.age = 0.0f;
    // The floor keeps age / lifetime in Draw from dividing by zero.
    p.lifetime = std::max(Pick(lifetime), 1e-3f);
    p.size = Pick(size);
  }
}

void ParticleBurst::Play() {
  playing_ = true;
  playTime_ = 0.0f;
  emitDebt_ = 0.0f;
  Emit(burstCount);
}

void ParticleBurst::Start() {
  if (playOnStart) Play();
}

void ParticleBurst::Update() {
  Simulate(Time::deltaTime());
  // Waiting for emitted_ keeps an object that has yet to throw anything from being destroyed.
  if (destroyWhenDone && emitted_ && !playing_ && alive_ == 0) Runtime::Current().Destroy(&gameObject());
}

void ParticleBurst::Simulate(float dt) {
  if (playing_) {
    playTime_ += dt;
    // The step that reaches duration emits nothing, so a duration of zero leaves just the burst.
    if (duration >= 0.0f && playTime_ >= duration) {
      playing_ = false;
    } else if (emissionRate > 0.0f) {
      // The fraction is carried over: 6 per second over 0.25 s owes 1.5, so one goes now and the
      // next such step emits two.
      emitDebt_ += emissionRate * dt;
      const int due = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(due);
      Emit(due);
    }
  }
  // Clamped so that a long step stops a fleck instead of reversing it: drag 5 over 0.25 s would
  // give -0.25.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  for (int i = 0; i < alive_;) {
    Particle& p = pool_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // Order does not matter for flecks; filling the hole keeps the live ones packed.
      p = pool_[static_cast<size_t>(--alive_)];
      // The index stays, so the fleck moved into this slot is stepped too.
      continue;
    }
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    ++i;
  }
}

bool ParticleBurst::Draw(DrawContext& context) {
  if (alive_ == 0) return false;
  ShapeBatch batch(*context.vertices, *context.indices);
  const float ppu = context.view.pixelsPerUnit;
  float largest = 0.0f;
  for (int i = 0; i < alive_; ++i) {
    const Particle& p = pool_[static_cast<size_t>(i)];
    const float t = p.age / p.lifetime;
    const float diameter = p.size * Mathf::LerpUnclamped(1.0f, endSize, t);
    if (diameter <= 0.0f || !context.view.Overlaps(p.position, diameter)) continue;
    largest = std::max(largest, diameter);
    const SDL_Color color = DrawContext::ToSdl(Color::Lerp(startColor, endColor, t));
    const Vec2 centre = context.view.WorldToScreen(p.position);
    const float radius = diameter * 0.5f * ppu;
    if (sprite.empty()) {
      batch.Disc(centre, radius, color);
    } else {
      batch.Quad(centre, {radius, radius}, 0.0f, color);
    }
  }
  if (batch.empty()) return false;
  SDL_Texture* texture = nullptr;
  if (!sprite.empty()) {
    // The batch shares one texture, so its size comes from the largest visible fleck.
    const int pixels = static_cast<int>(std::ceil(largest * ppu));
    texture = context.textures->Get(sprite.path, pixels, pixels);
  }
  context.Flush();
  batch.Draw(context.renderer, texture);
  return true;
}

}  // namespace hh
