/*
 * Builds the child objects and components that world prefabs are put together from, and drives
 * their animated parts. AddTravel and AddTurn both go through AddFollower, which keeps one
 * fractional level per part and hands it, whenever it changes, to a callback that places or turns
 * the object. AddLamp switches between two states instead. The bools declared on the returned
 * Animator steer all three.
 */
#include "WorldPrefabKit.hpp"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "content/WorldArt.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hh {
namespace {

// The one state of a part that follows its parameters: it never ends, and each
// tick moves the part's level on toward the one its parameters ask for.
constexpr const char* kFollowState = "Follow";
// Length of one pass of the looping state. The tween ignores how far the pass has got, so this
// does not set the speed of a part.
constexpr float kFollowPass = 1.0f;

// The level the parameters ask for: the highest one set, 0 for none.
float WantedLevel(const Animator& animator, const std::vector<std::string>& levels) {
  // Counts down so that the last name in the list wins: with the first and third of three set, the
  // result is 3. Stopping at 0 keeps i - 1 from wrapping round.
  for (size_t i = levels.size(); i > 0; --i)
    if (animator.GetBool(levels[i - 1])) return static_cast<float>(i);
  return 0.0f;
}

// Declares the bools and a state whose tween hands each new level to `apply`.
Animator& AddFollower(GameObject& o, float levelsPerSecond, std::initializer_list<const char*> levels,
                      std::function<void(float level)> apply) {
  Animator* animator = o.AddComponent<Animator>();
  animator->updateInFixedStep = true;
  std::vector<std::string> names(levels.begin(), levels.end());
  for (const std::string& name : names) animator->AddBool(name);
  // Held through a shared pointer so that the tween can change it and copies of the tween still
  // work on one level.
  auto level = std::make_shared<float>(0.0f);
  animator->AddState(kFollowState, kFollowPass, true,
                     [animator, names, level, levelsPerSecond, apply = std::move(apply)](float) {
                       float wanted = WantedLevel(*animator, names);
                       // A part at rest costs no call to apply. This also holds at the start, when
                       // the level is 0 and no bool is set, so the caller must put the object in
                       // its starting place itself.
                       if (*level == wanted) return;
                       *level = Mathf::MoveTowards(*level, wanted, levelsPerSecond * Time::deltaTime());
                       apply(*level);
                     });
  return *animator;
}

}  // namespace

Sprite WorldPrefabKit::SpriteOf(const WorldArt& art, const std::string& name) {
  const WorldPicture* p = art.Find(name);
  if (!p) throw std::runtime_error("data/world/objects.json has no picture named \"" + name + "\"");
  return Sprite{p->file, p->size, p->pivot};
}

GameObject& WorldPrefabKit::Child(GameObject& parent, const std::string& name, Vec2 localPosition) {
  GameObject* child = parent.runtime().CreateObject(name, &parent.transform());
  child->transform().SetLocalPosition(localPosition);
  return *child;
}

SpriteRenderer& WorldPrefabKit::AddPicture(GameObject& o, const Sprite& sprite, const char* layer, int order) {
  auto* r = o.AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  r->SetSortingLayer(layer);
  r->sortingOrder = order;
  return *r;
}

BoxCollider2D* WorldPrefabKit::AddBox(GameObject& o, Vec2 size, Vec2 offset, bool trigger) {
  auto* box = o.AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetOffset(offset);
  box->SetTrigger(trigger);
  return box;
}

void WorldPrefabKit::AddSound(GameObject& o, const char* clip) {
  auto* s = o.AddComponent<AudioSource>();
  s->clip = AudioClip::Load(clip);
  s->playOnAwake = false;
}

Rigidbody2D& WorldPrefabKit::AddMovingBody(GameObject& o) {
  auto* body = o.AddComponent<Rigidbody2D>();
  body->SetBodyType(BodyType::Kinematic);
  return *body;
}

Animator& WorldPrefabKit::AddTravel(GameObject& o, Vec2 rest, Vec2 step, float speed,
                                    std::initializer_list<const char*> levels, Follower follow) {
  o.transform().SetLocalPosition(rest);
  // Turns units a second into levels a second: a step of (0, 3) at speed 1.5 gives 0.5, two
  // seconds for each level. The step must not be zero, as its length is the divisor.
  const float length = std::sqrt(step.x * step.x + step.y * step.y);
  Transform* self = &o.transform();
  return AddFollower(o, speed / length, levels, [self, rest, step, follow = std::move(follow)](float level) {
    // Levels between whole numbers lie on the way between two places: 1.5 is halfway from the
    // first to the second.
    const Vec2 local = rest + step * level;
    // Looked up at each move, so the body may be added after this call. MovePosition is given a
    // world position, hence the conversion through the parent; without a body or a parent the
    // local place is set directly.
    auto* body = self->gameObject().GetComponent<Rigidbody2D>();
    if (body && self->parent())
      body->MovePosition(self->parent()->TransformPoint(local));
    else
      self->SetLocalPosition(local);
    if (follow) follow(local);
  });
}

// Sets no angle at first, so the object keeps its own until the level changes. From then on the
// angle is absolute: level 0.5 at 90 degrees per level gives 45.
Animator& WorldPrefabKit::AddTurn(GameObject& o, float degreesPerLevel, float levelsPerSecond,
                                  std::initializer_list<const char*> levels) {
  Transform* self = &o.transform();
  return AddFollower(o, levelsPerSecond, levels,
                     [self, degreesPerLevel](float level) { self->SetLocalAngle(level * degreesPerLevel); });
}

// The sound is looked up once, here, so an AudioSource must be on the object before this call for
// the lamp to be heard.
Animator& WorldPrefabKit::AddLamp(GameObject& o, SpriteRenderer& lamp, const char* parameter, Color off, Color on) {
  lamp.color = off;
  SpriteRenderer* shown = &lamp;
  Animator* animator = o.AddComponent<Animator>();
  animator->AddBool(parameter);
  // A sound on the lamp's object (the motor) plays at each change, not at the start.
  auto* sound = o.GetComponent<AudioSource>();
  // Both states get their own copy of change, so the flag is shared between them; with a flag
  // each, the first switch to On would be silent.
  auto started = std::make_shared<bool>(false);
  auto change = [sound, started] {
    if (sound && *started) sound->Play();
    *started = true;
  };
  animator->AddState("Off", 0.0f, false, [shown, off](float) { shown->color = off; }).onEnter = change;
  animator->AddState("On", 0.0f, false, [shown, on](float) { shown->color = on; }).onEnter = change;
  animator->AddTransition("Off", "On").WhenBool(parameter, true);
  animator->AddTransition("On", "Off").WhenBool(parameter, false);
  return *animator;
}

}  // namespace hh
