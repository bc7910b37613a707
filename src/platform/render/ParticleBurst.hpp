#pragma once
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"

namespace hh {

// Short-lived flecks for explosions, smoke and dust. Particles are thrown
// from the object's position into the world and then move on their own
// (moving the object does not drag them). The pool is sized once; a burst
// that would overflow it drops the extra particles rather than allocate.
class ParticleBurst : public Renderer {
 public:
  static constexpr int kDefaultCapacity = 128;

  struct Range {
    float min = 0.0f;
    float max = 0.0f;
  };

  ParticleBurst();

  Range speed{1.0f, 3.0f};          // world units per second
  float direction = 90.0f;          // degrees, anticlockwise from +x
  float spread = 360.0f;            // the cone's full width, degrees
  Range lifetime{0.4f, 0.8f};       // seconds
  Range size{0.1f, 0.25f};          // diameter, world units
  float endSize = 1.0f;             // size at death, as a share of the size at birth
  Color startColor = Color::White();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  Vec2 gravity{0.0f, 0.0f};         // world units per second squared
  float drag = 0.0f;                // share of speed lost per second
  int burstCount = 24;              // emitted at once by Play
  float emissionRate = 0.0f;        // per second while playing, after the burst
  float duration = 0.0f;            // seconds of emission after Play; below zero: until Stop
  bool playOnStart = false;
  bool destroyWhenDone = false;     // the object goes once nothing is left to show
  Sprite sprite;                    // empty: flat discs

  void SetCapacity(int particles);
  int capacity() const { return static_cast<int>(pool_.size()); }
  void Emit(int count);
  void Play();
  void Stop() { playing_ = false; }
  void Clear() { alive_ = 0; }
  bool isPlaying() const { return playing_; }
  int aliveCount() const { return alive_; }

  void Start() override;
  void Update() override;
  bool Draw(DrawContext& context) override;

  // The simulation step, public so tests and tools can drive it directly.
  void Simulate(float dt);

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.0f;
  };

  std::vector<Particle> pool_;
  int alive_ = 0;
  bool playing_ = false;
  bool emitted_ = false;  // something was shown, so an empty pool means done
  float playTime_ = 0.0f;
  float emitDebt_ = 0.0f;
};

}  // namespace hh
