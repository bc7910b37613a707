/*
 * Builds interface objects by layering small helpers: Element creates a child object and places
 * its rectangle, Picture and Label add a graphic to such an element, and the buttons and the gold
 * display are put together from these. Every builder hands back a reference, so the caller can go
 * on adjusting what was made, as GoldDisplay does with its own pill. Nothing is remembered between
 * calls, so a second call builds a second copy. Pictures and labels are made with raycastTarget
 * off; button faces leave it at its default.
 */
#include "UiFactory.hpp"

#include "content/Anchors.hpp"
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
// Kept unstretched at each end, so a text button needs more than 60 units either way to have a
// middle left.
constexpr float kButtonCorner = 30.0f;
constexpr float kTitleOutline = 6.0f;
constexpr float kLabelOutline = 3.0f;
constexpr Color kPressed{0.85f, 0.85f, 0.85f, 1.0f};
constexpr float kPressedScale = 0.95f;

// The top right corner, on the top line: clear of the screen's edges, with room
// above the display for the gold-change overlay, which counts above and below it.
constexpr float kCornerMargin = 20.0f;
constexpr Vec2 kOptionsSize{88.0f, 88.0f};
constexpr Vec2 kGearSize{60.0f, 60.0f};
constexpr float kCornerGap = 14.0f;
constexpr Vec2 kGoldPillSize{250.0f, 72.0f};
constexpr Vec2 kGoldPillArt{200.0f, 76.0f};
// Two of these take 68 of the pill's 72 units of height, so the round ends fit.
constexpr float kGoldPillCorner = 34.0f;
constexpr Vec2 kCoinSize{72.0f, 72.0f};
constexpr float kCoinInset = 20.0f;  // the coin's centre from the pill's left end: it overhangs a little
// The coin is 72 wide about x 20, so it ends at 56 and 8 units stay free before the text.
constexpr float kGoldTextLeft = 64.0f;  // clear of the coin
constexpr float kGoldTextRight = 18.0f;
constexpr float kGoldTextHeight = 56.0f;
constexpr float kGoldFont = 44.0f;  // the size of the overlay's old amount, which lands on it
constexpr float kGoldMinFont = 26.0f;  // a long amount shrinks rather than leaving the pill
constexpr Color kGold = Color::Hex(0xffd23f);

// Offsets from the right edge are negative: -(20 + 44) puts the centre at -64.
constexpr float OptionsCentreX() { return -(kCornerMargin + kOptionsSize.x / 2.0f); }
// Steps left past the margin, the options button and the gap: -(20 + 88 + 14 + 125) is -247, so
// the pill ends at -122, 14 units short of the button's edge at -108.
constexpr float GoldCentreX() { return -(kCornerMargin + kOptionsSize.x + kCornerGap + kGoldPillSize.x / 2.0f); }
}  // namespace

GameObject& UiFactory::Canvas(Runtime& runtime, const std::string& name, int sortingOrder) {
  GameObject* root = runtime.CreateObject(name);
  // The hh:: is needed because inside this method plain Canvas means the method itself, not the
  // component.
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
  // The anchor and zero size are placeholders until Stretch fits the rectangle to its parent.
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
  // Only text of 120 units or more gets the thick outline; captions at 48 and labels at 44 get the
  // thin one.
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
  // A child of the button, stretched over it, so the words stay on the face at whatever size the
  // caller chose.
  Text& text = Label(o, "Label", label, kLabelSize, {0.5f, 0.5f}, {}, {});
  text.rectTransform().Stretch();
  return *button;
}

Button& UiFactory::IconButton(GameObject& parent, const std::string& name, const std::string& icon, Vec2 anchor,
                              Vec2 position, Vec2 size, Vec2 iconSize) {
  GameObject& o = Element(parent, name, anchor, position, size);
  Image* face = o.AddComponent<Image>();
  // Not sliced, so a size that isn't square would squash the circle.
  face->sprite = Sprite{"ui/round_button.svg", size};
  Button* button = o.AddComponent<Button>();
  button->targetGraphic = face;
  button->pressedColor = kPressed;
  button->pressedScale = kPressedScale;
  Picture(o, "Icon", icon, Anchors::kCentre, {}, iconSize);
  return *button;
}

Text& UiFactory::GoldDisplay(GameObject& canvas) {
  Image& pill = Picture(canvas, "GoldDisplay", "ui/gold_pill.svg", Anchors::kTopRight, {GoldCentreX(), kTopLineY},
                        kGoldPillSize);
  // Must come after Picture, which set the sprite's size to the shown size; slicing needs the size
  // the art was drawn for.
  pill.sprite.size = kGoldPillArt;
  pill.type = Image::Type::Sliced;
  pill.border = kGoldPillCorner;
  Picture(pill.gameObject(), "Coin", "ui/coin.svg", Anchors::kMiddleLeft, {kCoinInset, 0.0f}, kCoinSize);

  Text& amount = Label(pill.gameObject(), "GoldText", "", kGoldFont, Anchors::kMiddleLeft, {}, {});
  RectTransform& r = amount.rectTransform();
  r.SetAnchors(Anchors::kMiddleLeft, Anchors::kMiddleRight);
  // With anchors at both ends this is added to the pill's width: 250 - 82 leaves 168 units for the
  // amount.
  r.sizeDelta = {-(kGoldTextLeft + kGoldTextRight), kGoldTextHeight};
  // Shifts the centre right by 23 because the left margin is the wider one, so the text runs from
  // 64 to 232.
  r.anchoredPosition = {(kGoldTextLeft - kGoldTextRight) / 2.0f, 0.0f};
  amount.color = kGold;
  amount.wrap = false;
  amount.bestFit = true;
  amount.maxSize = kGoldFont;
  amount.minSize = kGoldMinFont;
  return amount;
}

Button& UiFactory::OptionsButton(GameObject& canvas) {
  return IconButton(canvas, "OptionsButton", "ui/gear.svg", Anchors::kTopRight, {OptionsCentreX(), kTopLineY},
                    kOptionsSize, kGearSize);
}

}  // namespace hh
