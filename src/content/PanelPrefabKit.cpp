/*
 * Gives panels and menu buttons one shared look: dimmed root, frame, title plates, texts and
 * buttons. The functions that make an object hang it under the given parent and return a reference
 * for further changes, and short forms such as Header and WideButton pass their defaults to a
 * fuller one. Texts start empty and are left to the caller to fill. NoTouchesWhileLeaving works on
 * a finished panel instead, through two states of its animator.
 */
#include "PanelPrefabKit.hpp"

#include "content/Anchors.hpp"
#include "content/UiFactory.hpp"
#include <memory>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace hh {

namespace {
// At 0.6 opacity, 40 percent of the scene's light still comes through.
constexpr Color kDim{0.04f, 0.07f, 0.12f, 0.6f};
constexpr Color kPressed{0.85f, 0.85f, 0.85f, 1.0f};
constexpr float kPressedScale = 0.93f;
constexpr float kFrameCorner = 44.0f;
constexpr Vec2 kFrameArt{256.0f, 256.0f};
constexpr Vec2 kHeaderArt{300.0f, 84.0f};
// Two corners of 38 take 76 of the plate's usual 84 units of height, so a plate needs at least 76
// to hold both.
constexpr float kHeaderCorner = 38.0f;
constexpr float kTitleMargin = 14.0f;
constexpr float kTitleFont = 52.0f;
constexpr Vec2 kCloseSize{PanelPrefabKit::kButtonHeight, PanelPrefabKit::kButtonHeight};
constexpr Vec2 kFrameCloseSize{84.0f, 84.0f};
constexpr Vec2 kCrossSize{44.0f, 44.0f};
}  // namespace

// The given size is also the largest, so best fit can only shrink a text: with 40 and 22, a short
// label stays at 40 and a long one drops as far as 22.
void PanelPrefabKit::Fit(Text& text, float size, float minSize, bool wrap) {
  text.bestFit = true;
  text.fontSize = size;
  text.maxSize = size;
  text.minSize = minSize;
  text.wrap = wrap;
}

void PanelPrefabKit::Dim(GameObject& root) {
  RectTransform::Of(root).Stretch();
  root.AddComponent<Image>()->color = kDim;
}

GameObject& PanelPrefabKit::Frame(GameObject& root, const std::string& name, Vec2 size) {
  GameObject& frame = UiFactory::Element(root, name, Anchors::kCentre, {}, size);
  Image* image = frame.AddComponent<Image>();
  image->sprite = Sprite{"ui/frame.svg", kFrameArt};
  image->type = Image::Type::Sliced;
  image->border = kFrameCorner;
  return frame;
}

Text& PanelPrefabKit::Header(GameObject& frame, Vec2 size) {
  return Ribbon(frame, "Header", "ui/header.svg", "Title", size, kTitleMinFont);
}

Text& PanelPrefabKit::Ribbon(GameObject& frame, const std::string& name, const std::string& art,
                             const std::string& titleName, Vec2 size, float minFont) {
  // Drawn at the art's own size and stretched by its ends, so a wide plate keeps round ends.
  Image& plate = Plate(frame, name, art, Anchors::kTop, kHeaderAt, size);
  plate.sprite.size = kHeaderArt;
  Text& title = UiFactory::Label(plate.gameObject(), titleName, "", kTitleFont, Anchors::kCentre, {}, {});
  title.rectTransform().Stretch(kTitleMargin);
  Fit(title, kTitleFont, minFont, false);
  return title;
}

Image& PanelPrefabKit::Plate(GameObject& parent, const std::string& name, const std::string& art, Vec2 anchor, Vec2 at,
                             Vec2 size) {
  Image& plate = UiFactory::Picture(parent, name, art, anchor, at, size);
  plate.type = Image::Type::Sliced;
  plate.border = kHeaderCorner;
  return plate;
}

Text& PanelPrefabKit::Body(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size, float font) {
  Text& text = UiFactory::Label(parent, name, "", font, anchor, at, size);
  Fit(text, font, kBodyMinFont, true);
  text.outlineWidth = 0.0f;
  text.bold = false;
  text.color = UiFactory::kInk;
  return text;
}

Button& PanelPrefabKit::WideButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size) {
  return LabelButton(parent, name, anchor, at, size, kWideLabel);
}

Button& PanelPrefabKit::LabelButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                                    const LabelFit& fit) {
  Button& button = UiFactory::TextButton(parent, name, "", anchor, at, size);
  // TextButton returns only the button, so the label is looked up again to be fitted.
  Text& label = LabelOf(button);
  label.rectTransform().Stretch(fit.margin);
  Fit(label, fit.font, fit.minFont, fit.wrap);
  return button;
}

// Takes the first Text below the button, inactive ones included. The button must have one: a
// button fresh from RoundButton has no label.
Text& PanelPrefabKit::LabelOf(Button& button) { return *button.gameObject().GetComponentInChildren<Text>(true); }

Button& PanelPrefabKit::RoundButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size) {
  return RoundButton(parent, name, "ui/round_button.svg", anchor, at, size);
}

Button& PanelPrefabKit::RoundButton(GameObject& parent, const std::string& name, const std::string& face, Vec2 anchor,
                                    Vec2 at, Vec2 size) {
  GameObject& o = UiFactory::Element(parent, name, anchor, at, size);
  Image* image = o.AddComponent<Image>();
  image->sprite = Sprite{face, size};
  Button* button = o.AddComponent<Button>();
  // The pressed tint needs a graphic to act on; here it is the button's own face.
  button->targetGraphic = image;
  button->pressedColor = kPressed;
  button->pressedScale = kPressedScale;
  return *button;
}

Button& PanelPrefabKit::CloseCross(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at) {
  Button& close = UiFactory::IconButton(parent, name, "ui/cross.svg", anchor, at, kCloseSize, kCrossSize);
  // GetComponent looks at the button object itself, so this changes the face and leaves the cross
  // on top of it alone.
  close.gameObject().GetComponent<Image>()->sprite = Sprite{"ui/close_button.svg", kCloseSize};
  return close;
}

// Built on RoundButton, unlike CloseCross, so it takes this kit's pressed tint and scale.
Button& PanelPrefabKit::FrameCloseButton(GameObject& frame, const std::string& name) {
  Button& close = RoundButton(frame, name, "ui/close_button.svg", Anchors::kTopRight, kCloseAt, kFrameCloseSize);
  Inlay(close, "Cross", "ui/cross.svg", kCrossSize);
  return close;
}

Image& PanelPrefabKit::Inlay(Button& button, const std::string& name, const std::string& art, Vec2 size) {
  return UiFactory::Picture(button.gameObject(), name, art, Anchors::kCentre, {}, size);
}

// Entering the leaving state turns touches off and entering the coming state turns them back on,
// so the panel is deaf while it slides out and while it is away, and live from the start of its
// return. Both handlers share one list, which lives as long as they do. They take the onEnter slot
// of their states, replacing a handler set earlier.
void PanelPrefabKit::NoTouchesWhileLeaving(GameObject& panel, Animator::State& leaving, Animator::State& coming) {
  // The pictures that took touches before the panel left, to be given them back.
  auto muted = std::make_shared<std::vector<Ref<Graphic>>>();
  // The handlers can outlive the panel or its pictures, so both are held as Ref and tested before
  // use.
  Ref<GameObject> root = &panel;
  leaving.onEnter = [root, muted] {
    if (!root) return;
    for (Graphic* g : root->GetComponentsInChildren<Graphic>(true)) {
      // Pictures that take no touches are passed over, so the return does not switch them on. It
      // also keeps a picture from being listed twice if the panel leaves again without coming
      // back.
      if (!g->raycastTarget) continue;
      g->raycastTarget = false;
      muted->push_back(g);
    }
  };
  coming.onEnter = [muted] {
    for (Ref<Graphic>& g : *muted)
      if (g) g->raycastTarget = true;
    // An entry left here would be switched on at every later return, even if the game had turned
    // that picture off in between.
    muted->clear();
  };
}

}  // namespace hh
