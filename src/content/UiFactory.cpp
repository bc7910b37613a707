#include "UiFactory.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace hh {

namespace {
// Art is drawn at the size it is shown; these are the sizes it was drawn for.
constexpr Vec2 kButtonArt{240.0f, 96.0f};
constexpr float kButtonCorner = 30.0f;
constexpr float kTitleOutline = 6.0f;
constexpr float kLabelOutline = 3.0f;
constexpr Color kPressed{0.85f, 0.85f, 0.85f, 1.0f};
constexpr float kPressedScale = 0.95f;
}  // namespace

GameObject& UiFactory::Canvas(Runtime& runtime, const std::string& name, int sortingOrder) {
  GameObject* root = runtime.CreateObject(name);
  root->AddComponent<hh::Canvas>()->sortingOrder = sortingOrder;
  return *root;
}

GameObject& UiFactory::Element(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* o = parent.runtime().CreateObject(name, &parent.transform());
  RectTransform& r = RectTransform::Of(*o);
  r.SetAnchor(anchor);
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return *o;
}

Image& UiFactory::Picture(GameObject& parent, const std::string& name, const std::string& art, Vec2 anchor,
                          Vec2 position, Vec2 size) {
  GameObject& o = Element(parent, name, anchor, position, size);
  Image* image = o.AddComponent<Image>();
  if (!art.empty()) image->sprite = Sprite{art, size};
  image->raycastTarget = false;
  return *image;
}

Image& UiFactory::Backdrop(GameObject& parent, const std::string& name, const std::string& art) {
  Image& image = Picture(parent, name, art, {0.5f, 0.5f}, {}, {});
  image.rectTransform().Stretch();
  return image;
}

Text& UiFactory::Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                       Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& o = Element(parent, name, anchor, position, size);
  Text* t = o.AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->bold = true;
  t->color = Color::White();
  t->outlineColor = kInk;
  t->outlineWidth = fontSize >= kTitleSize ? kTitleOutline : kLabelOutline;
  t->raycastTarget = false;
  return *t;
}

Button& UiFactory::TextButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                              Vec2 position, Vec2 size) {
  GameObject& o = Element(parent, name, anchor, position, size);
  Image* face = o.AddComponent<Image>();
  face->sprite = Sprite{"ui/button.svg", kButtonArt};
  face->type = Image::Type::Sliced;
  face->border = kButtonCorner;
  Button* button = o.AddComponent<Button>();
  button->targetGraphic = face;
  button->pressedColor = kPressed;
  button->pressedScale = kPressedScale;
  Text& text = Label(o, "Label", label, kLabelSize, {0.5f, 0.5f}, {}, {});
  text.rectTransform().Stretch();
  return *button;
}

}  // namespace hh
