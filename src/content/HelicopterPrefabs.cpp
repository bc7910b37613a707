#include "HelicopterPrefabs.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>
#include <string>

#include "content/ContentJson.hpp"
#include "content/HelicopterModels.hpp"
#include "helicopter/HandlerTrigger.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "helicopter/PointerEventList.hpp"
#include "helicopter/RotorSpin.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/ConstantForce2D.hpp"
#include "platform/physics/FixedJoint2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/LightningLine.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hh {
namespace {

constexpr float kMass = 5.3f;
constexpr float kGroundY = -3.8f;  // the pad the model stands on at the start
// Touching a vehicle or an obstacle a little before the body does counts as the crash.
constexpr float kCrashAreaGrowth = 1.08f;
// In front of loads and vehicles; the cable just behind the body.
constexpr int kModelOrder = 100;
constexpr int kHookOrder = kModelOrder - 1;
constexpr Vec2 kHookArt{0.3f, 0.3f};
constexpr Vec2 kHangFromTop{0.5f, 1.0f};
constexpr const char* kHookPicture = "helicopters/hook.svg";
constexpr const char* kRotorClip = "rotor_loop";
constexpr const char* kEffectsLayer = "Effects";

// Where the lightning beam reaches when nothing draws it elsewhere, about the
// beam's start: ahead and below.
constexpr Vec2 kLightningReach{3.0f, -1.5f};
// A bolt that reads at a glance over a busy scene: a bright core in a wide glow.
constexpr float kLightningCore = 0.09f;
constexpr float kLightningGlow = 0.5f;
constexpr float kLightningJitter = 0.28f;

// How one of the crash's effects looks and moves.
struct EffectLook {
  const char* picture;
  ParticleBurst::Range speed;
  float spread;
  ParticleBurst::Range lifetime;
  ParticleBurst::Range size;
  float growth;  // size at the end, as a share of the size at birth
  Color start;
  Color end;
  Vec2 gravity;
  float drag;
  int burst;
  float rate;      // per second after the burst
  float duration;  // below zero: until the wreck goes
};

// A steady rising plume over the wreck.
constexpr EffectLook kSmoke{"world/effects/smoke.svg", {0.6f, 1.2f}, 40.0f, {1.2f, 2.0f}, {0.35f, 0.6f}, 2.6f,
                            {0.35f, 0.35f, 0.37f, 0.85f}, {0.55f, 0.55f, 0.58f, 0.0f}, {0.0f, 0.4f}, 0.0f,
                            4, 14.0f, -1.0f};
// One burst of fire.
constexpr EffectLook kBlast{"world/effects/explosion.svg", {1.0f, 3.0f}, 360.0f, {0.25f, 0.55f}, {0.35f, 0.7f}, 1.4f,
                            Color::White(), {1.0f, 0.55f, 0.15f, 0.0f}, {}, 2.0f, 12, 0.0f, 0.0f};
constexpr int kEffectCapacity = 48;

// The special-ability button: left of the load button, where the thumb that
// works the hook reaches it, clear of the vehicle's speed-up button above the
// hook and of the progress bar below, on 4:3 screens as on wide ones.
constexpr Vec2 kAbilityAnchor{1.0f, 0.0f};
constexpr Vec2 kAbilityAt{-330.0f, 135.0f};
constexpr Vec2 kAbilitySize{150.0f, 150.0f};
constexpr Color kCooldownShade{0.1f, 0.12f, 0.16f, 0.6f};
constexpr Color kPressed{0.85f, 0.85f, 0.85f, 1.0f};
constexpr float kPressedScale = 0.95f;

// What models.json holds beyond the pictures: how each model flies and where it stands.
struct Tuning {
  float accelerationForce = 0.0f;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  float skidBottom = 0.0f;  // about the centre of mass
};

std::vector<Tuning> ReadTuning() {
  std::vector<Tuning> out;
  const nlohmann::json file = ContentJson::ReadFile(Resources::Path("helicopters/models.json"));
  for (const nlohmann::json& m : file.at("models")) {
    const nlohmann::json& f = m.at("flight");
    out.push_back({f.at("accelerationForce").get<float>(), f.at("drag").get<float>(),
                   f.at("angularDrag").get<float>(), m.at("skidBottom").get<float>()});
  }
  return out;
}

GameObject& Child(GameObject& parent, const std::string& name, Vec2 at = {}) {
  GameObject* o = parent.runtime().CreateObject(name, &parent.transform());
  o->transform().SetLocalPosition(at);
  return *o;
}

// A layer of the model's shared canvas, its pivot at `at` so that it can turn there.
SpriteRenderer& Layer(GameObject& root, const HelicopterModel& model, const HelicopterLayer& layer, int order,
                      Vec2 at) {
  GameObject& o = Child(root, layer.file.substr(layer.file.rfind('/') + 1), at);
  SpriteRenderer* r = o.AddComponent<SpriteRenderer>();
  r->sprite = Sprite{layer.file, model.size, model.PivotAt(at)};
  r->sortingOrder = order;
  return *r;
}

Vec2 RotorHub(const HelicopterModel& model, const HelicopterLayer& layer, int& rotorsSeen) {
  if (layer.role == "rotor") return model.rotors[static_cast<size_t>(rotorsSeen++)];
  if (layer.role == "tailRotor") return model.tailRotor;
  return {};
}

// Hierarchy order is the colouring order; drawing order is the layer order of the art.
void BuildLayers(GameObject& root, const HelicopterModel& model) {
  const std::vector<size_t> order = model.ColouringOrder();
  int rotorsSeen = 0;
  std::vector<Vec2> hubs(model.layers.size());
  for (size_t i = 0; i < model.layers.size(); ++i) hubs[i] = RotorHub(model, model.layers[i], rotorsSeen);
  for (size_t i : order) {
    const HelicopterLayer& layer = model.layers[i];
    SpriteRenderer& r = Layer(root, model, layer, kModelOrder + static_cast<int>(i), hubs[i]);
    if (layer.role.empty()) continue;
    r.gameObject().AddComponent<RotorSpin>()->kind = layer.role == "rotor" ? RotorSpin::Kind::Main : RotorSpin::Kind::Tail;
  }
}

HandlerTrigger& BuildHook(GameObject& root, const HelicopterModel& model) {
  GameObject& hook = Child(root, "Hook", model.hook);
  hook.tag = "Handler";
  BoxCollider2D* area = hook.AddComponent<BoxCollider2D>();
  area->SetTrigger(true);
  area->SetSize(model.hookTrigger);
  area->SetOffset({0.0f, -model.hookTrigger.y / 2.0f});
  SpriteRenderer* picture = hook.AddComponent<SpriteRenderer>();
  picture->sprite = Sprite{kHookPicture, kHookArt, kHangFromTop};
  picture->sortingOrder = kHookOrder;
  return *hook.AddComponent<HandlerTrigger>();
}

// Inactive until the crash; it plays as soon as it is shown.
GameObject& BuildEffect(GameObject& root, const char* name, const EffectLook& look) {
  GameObject& o = Child(root, name);
  ParticleBurst* p = o.AddComponent<ParticleBurst>();
  p->SetSortingLayer(kEffectsLayer);
  p->SetCapacity(kEffectCapacity);
  p->sprite = Sprite{look.picture};
  p->speed = look.speed;
  p->spread = look.spread;
  p->lifetime = look.lifetime;
  p->size = look.size;
  p->endSize = look.growth;
  p->startColor = look.start;
  p->endColor = look.end;
  p->gravity = look.gravity;
  p->drag = look.drag;
  p->burstCount = look.burst;
  p->emissionRate = look.rate;
  p->duration = look.duration;
  p->playOnStart = true;
  o.SetActive(false);
  return o;
}

// The beam's start is the object itself; its end point is child [1].
GameObject& BuildLightning(GameObject& root, Vec2 at) {
  GameObject& o = Child(root, "Lightning", at);
  LightningLine* line = o.AddComponent<LightningLine>();
  line->SetSortingLayer(kEffectsLayer);
  line->width = kLightningCore;
  line->glowWidth = kLightningGlow;
  line->jitter = kLightningJitter;
  line->endPoint = root.transform().TransformPoint(at + kLightningReach);
  Child(o, "Start");
  line->endObject = &Child(o, "End", kLightningReach);
  o.SetActive(false);
  return o;
}

Vec2 FirstOr(const std::vector<Vec2>& points, Vec2 fallback) { return points.empty() ? fallback : points.front(); }

// The model stands on its pad already at the slight nose-down attitude it
// rests in, with the lowest point of its outline on the pad: tilting into that
// attitude against the pad would take it seconds of rocking.
void PlaceOnPad(Transform& root, const HelicopterModel& model, float skidBottom) {
  const float radians = HelicopterActivator::kRestTilt * Mathf::kDeg2Rad;
  const float s = std::sin(radians), c = std::cos(radians);
  float lowest = model.collider.empty() ? skidBottom : std::numeric_limits<float>::max();
  for (Vec2 p : model.collider) lowest = std::min(lowest, p.x * s + p.y * c);
  root.SetLocalAngle(HelicopterActivator::kRestTilt);
  root.SetLocalPosition({0.0f, kGroundY - lowest});
}

void BuildModel(GameObject& root, const HelicopterModel& model, const Tuning& flight) {
  PlaceOnPad(root.transform(), model, flight.skidBottom);

  // The crash sprite is the root's own renderer, [0] in hierarchy order.
  SpriteRenderer* wreck = root.AddComponent<SpriteRenderer>();
  wreck->sprite = Sprite{model.crash, model.size, model.pivot};
  wreck->sortingOrder = kModelOrder + static_cast<int>(model.layers.size());
  wreck->SetEnabled(false);

  Rigidbody2D* body = root.AddComponent<Rigidbody2D>();
  body->SetMass(kMass);
  body->SetDrag(flight.drag);
  body->SetAngularDrag(flight.angularDrag);
  body->SetGravityScale(1.0f);

  HelicopterController* controller = root.AddComponent<HelicopterController>();
  controller->accelerationForce = flight.accelerationForce;

  std::vector<Vec2> crashOutline = model.collider;
  for (Vec2& p : crashOutline) p *= kCrashAreaGrowth;
  PolygonCollider2D* crashArea = root.AddComponent<PolygonCollider2D>();
  crashArea->SetPoints(crashOutline);
  crashArea->SetTrigger(true);

  ConstantForce2D* lift = root.AddComponent<ConstantForce2D>();
  lift->force = {0.0f, HelicopterActivator::kBaseLift};
  controller->constantForce = lift;

  FixedJoint2D* loadJoint = root.AddComponent<FixedJoint2D>();
  loadJoint->SetAnchor(model.hook);
  loadJoint->SetEnabled(false);
  controller->loadJoint = loadJoint;
  if (model.index == HelicopterActivator::kRocketHelicopter) {
    FixedJoint2D* rocketJoint = root.AddComponent<FixedJoint2D>();
    rocketJoint->SetAnchor(FirstOr(model.rockets, model.hook));
    rocketJoint->SetEnabled(false);
    controller->rocketJoint = rocketJoint;
  }

  // Set to play in a loop from the start: the driver only changes its pitch.
  AudioSource* rotor = root.AddComponent<AudioSource>();
  rotor->clip = AudioClip::Load(kRotorClip);
  rotor->loop = true;
  rotor->playOnAwake = true;
  controller->helicopterSound = rotor;

  BuildLayers(root, model);

  GameObject& hull = Child(root, "Body");
  hull.tag = "Helicopter";
  hull.AddComponent<PolygonCollider2D>()->SetPoints(model.collider);

  controller->handlerTrigger = &BuildHook(root, model);
  controller->smokeObject = &BuildEffect(root, "Smoke", kSmoke);
  controller->explodeObject = &BuildEffect(root, "Explosion", kBlast);
  controller->bombSpawn = &Child(root, "BombSpawn", FirstOr(model.bombs, model.hook));
  controller->bulletSpawn = &Child(root, "BulletSpawn", FirstOr(model.bullets, model.hook));
  controller->rocketSpawn = &Child(root, "RocketSpawn", FirstOr(model.rockets, model.hook));
  if (model.index == HelicopterActivator::kLightningHelicopter)
    controller->lightningObject = &BuildLightning(root, FirstOr(model.bullets, model.hook));
}

}  // namespace

std::vector<Prefab> HelicopterPrefabs::Models() {
  const HelicopterModels models = HelicopterModels::LoadDefault();
  const std::vector<Tuning> tuning = ReadTuning();
  std::vector<Prefab> out;
  for (size_t i = 0; i < models.models().size(); ++i) {
    const HelicopterModel& model = models.models()[i];
    const Tuning flight = tuning[i];
    out.push_back({model.name, [model, flight](GameObject& root) { BuildModel(root, model, flight); }});
  }
  return out;
}

std::vector<Color> HelicopterPrefabs::Palette() { return HelicopterModels::LoadDefault().palette(); }

// Images in hierarchy order: [0] the face with the ability's icon, [1] the
// cool-down overlay, the same icon darkened, that drains round like a clock.
Prefab HelicopterPrefabs::SpecialAbilityButton() {
  return {"SpecialAbilityButton", [](GameObject& root) {
            RectTransform& rect = RectTransform::Of(root);
            rect.SetAnchor(kAbilityAnchor);
            rect.anchoredPosition = kAbilityAt;
            rect.sizeDelta = kAbilitySize;
            Image* face = root.AddComponent<Image>();
            face->sprite = Sprite{"ui/round_button.svg", kAbilitySize};
            face->preserveAspect = true;
            Button* button = root.AddComponent<Button>();
            button->targetGraphic = face;
            button->pressedColor = kPressed;
            button->pressedScale = kPressedScale;
            // After the button: it takes the pointer only where the button is switched off.
            root.AddComponent<PointerEventList>();

            GameObject* overlay = root.runtime().CreateObject("Cooldown", &root.transform());
            RectTransform::Of(*overlay).Stretch();
            Image* shade = overlay->AddComponent<Image>();
            shade->color = kCooldownShade;
            shade->raycastTarget = false;
            shade->preserveAspect = true;
            shade->fillMethod = Image::FillMethod::Radial360;
            shade->fillOrigin = Image::kRadialTop;
            shade->fillAmount = 0.0f;
          }};
}

}  // namespace hh
