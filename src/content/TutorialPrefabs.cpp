#include "TutorialPrefabs.hpp"

#include <string>

#include "content/Anchors.hpp"
#include "content/PanelPrefabKit.hpp"
#include "content/UiFactory.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tutorial/ToggleArrow.hpp"
#include "tutorial/TutorialTrigger.hpp"

namespace hh {

namespace {

using Kit = PanelPrefabKit;
using T = TutorialManager;

constexpr const char* kArrowArt = "hud/tutorial_arrow.svg";
constexpr const char* kTargetArt = "hud/tutorial_target.svg";
constexpr const char* kLessonArt = "hud/tutorial.svg";

// --- Panels (canvas units) ------------------------------------------------------

constexpr Vec2 kBottomAnchor{0.5f, 0.0f};
constexpr float kButtonRowY = 72.0f;  // from the frame's bottom
constexpr Vec2 kAnswerButton{220.0f, Kit::kButtonHeight};
constexpr float kAnswerX = 130.0f;

// The question: "Tutorial?" on the ribbon, the lesson's cap, yes and no.
constexpr Vec2 kQuestionFrame{560.0f, 380.0f};
constexpr Vec2 kQuestionRibbon{380.0f, 84.0f};
constexpr Vec2 kLessonAt{0.0f, 14.0f};
constexpr Vec2 kLessonSize{130.0f, 130.0f};

// The end: the cap on the plate, the praise, what comes next, one button.
// Both texts span the frame less its margins, so they gain the room of a
// frame widened for a long language.
constexpr Vec2 kEndPlate{200.0f, 84.0f};
constexpr Vec2 kEndCapSize{76.0f, 76.0f};
constexpr float kTextMargin = 60.0f;
constexpr float kDoneTextY = -160.0f;
constexpr float kDoneTextHeight = 96.0f;
constexpr float kDoneFont = 38.0f;
constexpr float kInfoTextY = -272.0f;
constexpr float kInfoTextHeight = 110.0f;
constexpr float kInfoFont = 30.0f;
constexpr Vec2 kEndButton{240.0f, Kit::kButtonHeight};

// The slide hint: a finger between two arrows, above the helicopter.
constexpr Vec2 kSlideHintAt{0.0f, 130.0f};
constexpr Vec2 kSlideHintSize{300.0f, 220.0f};

// --- Canvas arrows ------------------------------------------------------------
//
// Each arrow points at what it shows: the downward picture turned, or the
// right-pointing one (a quarter turn of a picture is drawn unturned). The
// places follow the level screen's controls: the camera button in the top
// left corner at (75, -62), the joystick in the bottom left at (175, 185)
// and 240 wide, the hook button at (-140, 160) from the bottom right, 170
// wide, the speed-up button above it at (-120, 345), 130 wide.
constexpr Vec2 kDownArrowSize{96.0f, 128.0f};
constexpr Vec2 kRightArrowSize{128.0f, 96.0f};
constexpr const char* kRightArrowArt = "hud/tutorial_arrow_right.svg";
struct CanvasArrow {
  Vec2 anchor;
  Vec2 at;
  bool right;   // the right-pointing picture, else the downward one turned by the angle
  float angle;  // degrees, anticlockwise
};
constexpr float kPointLeftUp = -135.0f;
constexpr CanvasArrow kCanvasArrows[T::kCanvasArrowCount] = {
    {Anchors::kTopLeft, {180.0f, -165.0f}, false, kPointLeftUp},  // 0: the camera button, from below right
    {{0.0f, 0.0f}, {175.0f, 380.0f}, false, 0.0f},                // 1: the joystick, from above
    {Anchors::kCentre, {250.0f, 40.0f}, true, 0.0f},              // 2: fly on to the right, beside the helicopter
    {{1.0f, 0.0f}, {-300.0f, 160.0f}, true, 0.0f},                // 3: the hook button, from its left
    {{1.0f, 0.0f}, {-255.0f, 345.0f}, true, 0.0f},                // 4: the speed-up button, from its left
};

// --- The level (world units) ----------------------------------------------------

constexpr Vec2 kTerrainArrowSize{0.9f, 1.2f};
constexpr const char* kArrowLayer = "Effects";
constexpr const char* kMarkLayer = "Foreground";

// Trigger areas, in step order.
constexpr Vec2 kFirstPlace{5.0f, 0.0f};        // 0: up and a little ahead of the pad
constexpr float kPlaceRadius = 1.0f;
constexpr Vec2 kPlaceMarkSize{2.4f, 2.4f};
constexpr Vec2 kCrateArea{11.0f, -2.3f};       // 1: round the crate and just above it
constexpr Vec2 kCrateAreaSize{3.2f, 2.6f};
constexpr Vec2 kCrateArrowAt{0.0f, 1.45f};     // over the crate's top, from the area's centre
constexpr Vec2 kSecondPlace{31.2f, 0.5f};      // 2: high over the pit
// 3 and 4: the two sides of the pit. A crate set into it, or held low enough
// over it to dip below the road, lies in both; nothing narrower than the pit
// can reach the one without the other.
constexpr Vec2 kPitLeftArea{30.45f, -4.9f};
constexpr Vec2 kPitRightArea{31.95f, -4.9f};
constexpr Vec2 kPitAreaSize{0.5f, 1.6f};
// 5: the road from just past the pit to short of the flag. Long, so that a
// truck already on its way there when the area is placed is inside it at
// once and still counts.
constexpr Vec2 kTruckArea{43.0f, -2.7f};
constexpr Vec2 kTruckAreaSize{18.0f, 2.2f};
constexpr Vec2 kTruckMarkAt{-8.0f, 0.9f};  // near the area's start, where the truck first meets it
constexpr Vec2 kTruckMarkSize{1.4f, 1.4f};
constexpr Vec2 kGoalArrowAt{60.0f, 0.1f};      // 6: over the goal flag

// The pit's two arrows lean in towards it from either side.
constexpr Vec2 kPitArrowLeftAt{29.4f, -2.8f};
constexpr Vec2 kPitArrowRightAt{33.0f, -2.8f};
constexpr float kPitArrowLean = 30.0f;

// The road barrier in front of the truck (its front at x -5) that holds it
// until the hook has reached the crate.
constexpr Vec2 kBarrierAt{-3.6f, -3.0f};
constexpr Vec2 kBarrierSize{2.0f, 1.6f};

// --- Pieces ---------------------------------------------------------------------

GameObject& Child(GameObject& parent, const std::string& name) {
  GameObject* o = parent.runtime().CreateObject(name, &parent.transform());
  return *o;
}

SpriteRenderer& AddSprite(GameObject& o, const char* art, Vec2 size, const char* layer) {
  SpriteRenderer* r = o.AddComponent<SpriteRenderer>();
  r->sprite = Sprite{art, size};
  r->SetSortingLayer(layer);
  return *r;
}

void BlinkingTerrainArrow(GameObject& o) {
  AddSprite(o, kArrowArt, kTerrainArrowSize, kArrowLayer);
  o.AddComponent<ToggleArrow>();
}

TutorialTrigger& Area(GameObject& root, int number, Vec2 at) {
  root.transform().SetLocalPosition(at);
  TutorialTrigger* trigger = root.AddComponent<TutorialTrigger>();
  trigger->triggerNumber = number;
  return *trigger;
}

void BoxArea(GameObject& root, int number, Vec2 at, Vec2 size) {
  Area(root, number, at);
  BoxCollider2D* box = root.AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetTrigger(true);
}

// A place to fly to: a round area with its ring drawn.
void PlaceArea(GameObject& root, int number, Vec2 at) {
  Area(root, number, at);
  CircleCollider2D* circle = root.AddComponent<CircleCollider2D>();
  circle->SetRadius(kPlaceRadius);
  circle->SetTrigger(true);
  AddSprite(root, kTargetArt, kPlaceMarkSize, kMarkLayer);
}

// Stretches a text across its frame, less the margins, at a height from the top.
void Across(Text& text, float y, float height) {
  RectTransform& r = text.rectTransform();
  r.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  r.anchoredPosition = {0.0f, y};
  r.sizeDelta = {-2.0f * kTextMargin, height};
}

// Texts: 0 the question, 1 yes, 2 no. Buttons: 0 yes, 1 no.
void BuildQuestion(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "TutorialFrame", kQuestionFrame);
  Kit::Ribbon(frame, "Ribbon", "ui/header.svg", "TutorialQuestion", kQuestionRibbon, Kit::kTitleMinFont);
  UiFactory::Picture(frame, "Lesson", kLessonArt, Anchors::kCentre, kLessonAt, kLessonSize);
  Kit::WideButton(frame, "TutorialYesButton", kBottomAnchor, {-kAnswerX, kButtonRowY}, kAnswerButton);
  Kit::WideButton(frame, "TutorialNoButton", kBottomAnchor, {kAnswerX, kButtonRowY}, kAnswerButton);
}

// Rects: 0 dim, 1 frame, then the plate and its cap, the two texts, the button.
// Texts: 0 well done, 1 what comes next, 2 the button's label. Buttons: 0 close.
void BuildEnd(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "TutorialEndFrame", TutorialPrefabs::kEndFrame);
  Image& plate = Kit::Plate(frame, "Header", "ui/header.svg", Anchors::kTop, Kit::kHeaderAt, kEndPlate);
  UiFactory::Picture(plate.gameObject(), "Lesson", kLessonArt, Anchors::kCentre, {}, kEndCapSize);
  Text& done = Kit::Body(frame, "TutorialDone", Anchors::kTop, {}, {}, kDoneFont);
  done.bold = true;
  Across(done, kDoneTextY, kDoneTextHeight);
  Text& info = Kit::Body(frame, "TutorialInfo", Anchors::kTop, {}, {}, kInfoFont);
  Across(info, kInfoTextY, kInfoTextHeight);
  Kit::WideButton(frame, "TutorialEndButton", kBottomAnchor, {0.0f, kButtonRowY}, kEndButton);
}

void BuildSlideTip(GameObject& root) {
  RectTransform& r = RectTransform::Of(root);
  r.SetAnchor(Anchors::kCentre);
  r.anchoredPosition = kSlideHintAt;
  r.sizeDelta = kSlideHintSize;
  Image* picture = root.AddComponent<Image>();
  picture->sprite = Sprite{"hud/slide_hint.svg", kSlideHintSize};
  // The drag it asks for starts anywhere, on the hint too.
  picture->raycastTarget = false;
}

void BuildCanvasArrow(GameObject& root, const CanvasArrow& place) {
  RectTransform& r = RectTransform::Of(root);
  r.SetAnchor(place.anchor);
  r.anchoredPosition = place.at;
  const Vec2 size = place.right ? kRightArrowSize : kDownArrowSize;
  r.sizeDelta = size;
  root.transform().SetLocalAngle(place.angle);
  Image* picture = root.AddComponent<Image>();
  picture->sprite = Sprite{place.right ? kRightArrowArt : kArrowArt, size};
  picture->raycastTarget = false;
  root.AddComponent<ToggleArrow>();
}

void BuildBarrier(GameObject& root) {
  GameObject& barrier = Child(root, "RoadBarrier");
  barrier.transform().SetLocalPosition(kBarrierAt);
  AddSprite(barrier, "hud/road_barrier.svg", kBarrierSize, "Default");
  barrier.AddComponent<BoxCollider2D>()->SetSize(kBarrierSize);
}

}  // namespace

Prefab TutorialPrefabs::QuestionPanel() { return {"TutorialPanel", BuildQuestion}; }

Prefab TutorialPrefabs::EndPanel() { return {"TutorialEndPanel", BuildEnd}; }

Prefab TutorialPrefabs::SlideTip() { return {"SlideTip", BuildSlideTip}; }

std::array<Prefab, TutorialManager::kCanvasArrowCount> TutorialPrefabs::CanvasArrows() {
  std::array<Prefab, TutorialManager::kCanvasArrowCount> arrows;
  for (size_t i = 0; i < arrows.size(); ++i) {
    const CanvasArrow place = kCanvasArrows[i];
    arrows[i] = {"TutorialArrow" + std::to_string(i), [place](GameObject& root) { BuildCanvasArrow(root, place); }};
  }
  return arrows;
}

std::array<Prefab, TutorialManager::kTerrainArrowCount> TutorialPrefabs::TerrainArrows() {
  return {{
      {"CrateArrow",
       [](GameObject& root) {
         root.transform().SetLocalPosition(kCrateArrowAt);
         BlinkingTerrainArrow(root);
       }},
      {"PitArrowLeft",
       [](GameObject& root) {
         root.transform().SetLocalPosition(kPitArrowLeftAt);
         root.transform().SetLocalAngle(kPitArrowLean);
         BlinkingTerrainArrow(root);
       }},
      {"PitArrowRight",
       [](GameObject& root) {
         root.transform().SetLocalPosition(kPitArrowRightAt);
         root.transform().SetLocalAngle(-kPitArrowLean);
         BlinkingTerrainArrow(root);
       }},
  }};
}

std::array<Prefab, TutorialManager::kTriggerCount> TutorialPrefabs::Triggers() {
  return {{
      {"TutorialPlace0", [](GameObject& root) { PlaceArea(root, T::kFirstPlaceArea, kFirstPlace); }},
      {"TutorialCrateArea", [](GameObject& root) { BoxArea(root, T::kCrateArea, kCrateArea, kCrateAreaSize); }},
      {"TutorialPlace2", [](GameObject& root) { PlaceArea(root, T::kSecondPlaceArea, kSecondPlace); }},
      {"TutorialPitLeft", [](GameObject& root) { BoxArea(root, T::kPitLeftArea, kPitLeftArea, kPitAreaSize); }},
      {"TutorialPitRight", [](GameObject& root) { BoxArea(root, T::kPitRightArea, kPitRightArea, kPitAreaSize); }},
      {"TutorialTruckArea",
       [](GameObject& root) {
         BoxArea(root, T::kTruckArea, kTruckArea, kTruckAreaSize);
         GameObject& mark = Child(root, "TruckMark");
         mark.transform().SetLocalPosition(kTruckMarkAt);
         AddSprite(mark, kTargetArt, kTruckMarkSize, kMarkLayer);
       }},
      // While the end panel is open: an arrow at the flag the truck is now driving to.
      {"TutorialGoal",
       [](GameObject& root) {
         Area(root, T::kGoalArea, kGoalArrowAt);
         BlinkingTerrainArrow(root);
       }},
  }};
}

Prefab TutorialPrefabs::TruckColliders() { return {"TruckColliders", BuildBarrier}; }

void TutorialPrefabs::Furnish(TutorialManager& tutorial) {
  tutorial.tutorialPanelPrefab = QuestionPanel();
  tutorial.tutorialEndPanelPrefab = EndPanel();
  tutorial.slideTipPrefab = SlideTip();
  tutorial.canvasArrows = CanvasArrows();
  tutorial.terrainArrows = TerrainArrows();
  tutorial.triggers = Triggers();
  tutorial.truckCollidersPrefab = TruckColliders();
}

}  // namespace hh
