/*
 * Builds the level picker as one tree of objects: a dimmed panel, a long strip carrying a button
 * for each level, a progress plate and a close cross. Build makes the panel, hangs the strip on
 * it, calls LevelButton once per level and then adds the plate and the cross. Outside code can
 * reach the pieces through the returned Parts or by their place in the tree, so the order of
 * creation matters as much as the layout.
 */
#include "LevelsPanelPrefab.hpp"

#include <string>

#include "content/Anchors.hpp"
#include "content/PanelPrefabKit.hpp"
#include "content/UiFactory.hpp"
#include "menu/ScrollButton.hpp"
#include "menu/ScrollPanel.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace hh {

namespace {
constexpr Color kDim{0.04f, 0.07f, 0.12f, 0.7f};
constexpr Vec2 kBandArt{600.0f, 220.0f};
constexpr float kBandBorder = 64.0f;
// Middle of the left edge. It anchors the strip and its buttons alike, so a button's x counts from
// the strip's left end.
constexpr Vec2 kStripAnchor{0.0f, 0.5f};
constexpr float kStripHeight = 220.0f;
constexpr Vec2 kFace{LevelsPanelPrefab::kButtonWidth, LevelsPanelPrefab::kButtonHeight};
// Where the faces have their number plate and star sockets, from the face's centre.
constexpr Vec2 kPlateAt{0.0f, 29.0f};
constexpr Vec2 kPlate{106.0f, 76.0f};
constexpr Color kShine{1.0f, 1.0f, 1.0f, 0.12f};
constexpr Vec2 kStarAt[] = {{-37.0f, -43.0f}, {0.0f, -37.0f}, {37.0f, -43.0f}};
constexpr Vec2 kStar{40.0f, 40.0f};
constexpr float kNumberFont = 56.0f;
constexpr Color kLockedLook{0.9f, 0.9f, 0.9f, 1.0f};

constexpr Vec2 kProgressAt{0.0f, -150.0f};
constexpr Vec2 kProgressSize{640.0f, 84.0f};
constexpr float kProgressSplit = 0.72f;  // the label's share of the plate
constexpr float kProgressFont = 46.0f;
constexpr Vec2 kBackAt{-64.0f, -150.0f};
}  // namespace

Button& LevelsPanelPrefab::LevelButton(GameObject& strip, int level) {
  // Centre of the button: level 0 is at 60 + 75 = 135 and level 99 at 135 + 17820 = 17955. That
  // one ends at 18030, which leaves the 60 margin before the strip's end at 18090.
  const float x = kStripMargin + kButtonWidth / 2.0f + kButtonStep * level;
  GameObject& o = UiFactory::Element(strip, "LevelButton" + std::to_string(level), kStripAnchor, {x, 0.0f}, kFace);
  Image* face = o.AddComponent<Image>();
  face->sprite = Sprite{"menu/level_locked.svg", kFace};
  // Ahead of the Button: a drag that starts here moves the strip instead.
  o.AddComponent<ScrollButton>();
  Button* button = o.AddComponent<Button>();
  button->targetGraphic = face;
  button->pressedScale = 0.95f;
  button->disabledColor = kLockedLook;  // the locked face says it already

  // The locked face is on the button itself, so it precedes these children. A picture inserted
  // among them would shift the image numbers promised in the header.
  UiFactory::Picture(o, "OpenFace", "menu/level_open.svg", Anchors::kCentre, {}, kFace);
  UiFactory::Picture(o, "WonFace", "menu/level_won.svg", Anchors::kCentre, {}, kFace);
  UiFactory::Picture(o, "Shine", "", Anchors::kCentre, kPlateAt, kPlate).color = kShine;
  for (int k = 0; k < 3; ++k)
    UiFactory::Picture(o, "Star" + std::to_string(k + 1), "menu/star_small.svg", Anchors::kCentre, kStarAt[k], kStar);
  // Players count from 1 while the object names count from 0: "LevelButton0" shows "1".
  Text& number = UiFactory::Label(o, "Number", std::to_string(level + 1), kNumberFont, Anchors::kCentre, kPlateAt,
                                  kPlate);
  number.wrap = false;
  return *button;
}

LevelsPanelPrefab::Parts LevelsPanelPrefab::Build(GameObject& canvas) {
  Parts parts{};
  GameObject& panel = UiFactory::Element(canvas, "LevelsPanel", Anchors::kCentre, {}, {});
  RectTransform::Of(panel).Stretch();
  panel.AddComponent<Image>()->color = kDim;  // takes the drags between the buttons too
  ScrollPanel* scroll = panel.AddComponent<ScrollPanel>();

  GameObject& strip = UiFactory::Element(panel, "LevelStrip", kStripAnchor, {}, {kStripWidth, kStripHeight});
  RectTransform& stripRect = RectTransform::Of(strip);
  // With the pivot on its left end, the strip's x is the offset of that end from the panel's left
  // edge: 0 shows the first levels, negative values bring later ones into view.
  stripRect.pivot = kStripAnchor;
  stripRect.anchoredPosition = {0.0f, 0.0f};
  stripRect.sizeDelta = {kStripWidth, kStripHeight};
  Image* band = strip.AddComponent<Image>();  // the track the buttons ride on
  band->sprite = Sprite{"menu/strip_back.svg", kBandArt};
  // Sliced, so the 64-unit borders keep their shape while the middle of the 600-wide art stretches
  // to 18090.
  band->type = Image::Type::Sliced;
  band->border = kBandBorder;
  scroll->content = &stripRect;
  // Made before the close cross, so that a level's index is also its button's index in the panel.
  for (int i = 0; i < kLevels; ++i) parts.levelButtons[i] = &LevelButton(strip, i);

  Image& plate =
      PanelPrefabKit::Plate(panel, "ProgressPlate", "ui/header.svg", Anchors::kTop, kProgressAt, kProgressSize);
  Text& label = UiFactory::Label(plate.gameObject(), "GameProgress", "", kProgressFont, Anchors::kCentre, {}, {});
  // The label gets 0.72 of 640 = 460.8, less 24 for the inset, so 436.8; the value gets the other
  // 179.2, less 24, so 155.2.
  label.rectTransform().SetAnchors({0.0f, 0.0f}, {kProgressSplit, 1.0f});
  label.rectTransform().sizeDelta = {-24.0f, -12.0f};
  PanelPrefabKit::Fit(label, kProgressFont, PanelPrefabKit::kButtonMinFont, false);
  Text& value = UiFactory::Label(plate.gameObject(), "GameProgressValue", "0%", kProgressFont, Anchors::kCentre, {}, {});
  value.rectTransform().SetAnchors({kProgressSplit, 0.0f}, {1.0f, 1.0f});
  value.rectTransform().sizeDelta = {-24.0f, -12.0f};
  value.color = Color::Hex(0xffd23f);
  PanelPrefabKit::Fit(value, kProgressFont, PanelPrefabKit::kButtonMinFont, false);

  Button& back = PanelPrefabKit::CloseCross(panel, "LevelsBackButton", Anchors::kTopRight, kBackAt);

  panel.SetActive(false);
  // These are plain pointers into the new tree, good only while the panel's objects live.
  parts.panel = &panel;
  parts.scrollPanel = scroll;
  parts.progressText = &label;
  parts.progressValueText = &value;
  parts.backButton = &back;
  return parts;
}

}  // namespace hh
