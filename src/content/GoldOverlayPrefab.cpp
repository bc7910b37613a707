/*
 * Assembles a pop-up of two gold-coloured labels under one root, with an animator that brings them
 * in and fades them out. Make only wraps Build in a prefab. The labels start empty, and their text
 * is left to other code. The pop scales the root, while the fade changes the colours of both
 * labels.
 */
#include "GoldOverlayPrefab.hpp"

#include <vector>

#include "content/Anchors.hpp"
#include "content/UiFactory.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/Tween.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace hh {

namespace {

// Where the display sits when the scene handed over none: under the top right corner.
constexpr Vec2 kFallbackAt{-200.0f, -60.0f};
constexpr Vec2 kSize{320.0f, 120.0f};

constexpr Vec2 kOldAmountAt{-160.0f, 32.0f};  // 28 above its landing place
constexpr Vec2 kOldAmountSize{300.0f, 56.0f};
constexpr float kOldAmountFont = 44.0f;
constexpr Vec2 kChangeAt{-160.0f, -48.0f};
constexpr Vec2 kChangeSize{300.0f, 48.0f};
constexpr float kChangeFont = 40.0f;
constexpr Color kGold = Color::Hex(0xffd23f);

constexpr float kPopSeconds = 0.25f;
constexpr float kPopFrom = 0.6f;
constexpr float kHideSeconds = 0.5f;  // GlobalFunctions destroys the overlay after this

// Fades a text with its outline.
void SetAlpha(Text& text, float alpha) {
  text.color.a = alpha;
  text.outlineColor.a = alpha;
}

}  // namespace

Prefab GoldOverlayPrefab::Make() { return Prefab{"NewGoldPanel", &GoldOverlayPrefab::Build}; }

void GoldOverlayPrefab::Build(GameObject& root) {
  RectTransform& frame = RectTransform::Of(root);
  frame.SetAnchor(Anchors::kTopRight);
  frame.anchoredPosition = kFallbackAt;
  frame.sizeDelta = kSize;

  // Created before the change label, since the old amount has to be the overlay's first text.
  Text& oldAmount =
      UiFactory::Label(root, "OldGold", "", kOldAmountFont, Anchors::kMiddleRight, kOldAmountAt, kOldAmountSize);
  oldAmount.color = kGold;
  Text& change = UiFactory::Label(root, "GoldChange", "", kChangeFont, Anchors::kMiddleRight, kChangeAt, kChangeSize);
  change.color = kGold;

  Animator* animator = root.AddComponent<Animator>();
  animator->AddTrigger("hide");
  Transform* pose = &root.transform();
  animator->AddState("Pop", kPopSeconds, false, [pose](float t) {
    // EaseOutBack runs past 1 before it settles, so the lerp must be unclamped: the scale starts
    // at 0.6, overshoots 1 a little and ends at 1.
    const float s = Mathf::LerpUnclamped(kPopFrom, 1.0f, Tween::EaseOutBack(t));
    pose->SetLocalScale({s, s});
  });
  // The labels are captured as raw pointers, so both must outlive this state.
  animator->AddState("Hide", kHideSeconds, false, [texts = std::vector<Text*>{&oldAmount, &change}](float t) {
    for (Text* text : texts) SetAlpha(*text, 1.0f - t);
  });
  animator->AddTransition("Pop", "Hide").WhenTrigger("hide");
}

}  // namespace hh
