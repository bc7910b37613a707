#include "OptionsPanelPrefab.hpp"

#include "content/Anchors.hpp"
#include "content/UiFactory.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace hh {

namespace {

constexpr Color kDim{0.04f, 0.07f, 0.12f, 0.6f};
constexpr Color kPressed{0.85f, 0.85f, 0.85f, 1.0f};
constexpr float kPressedScale = 0.93f;

// The frame holds every row; with the advertising settings hidden the game
// shrinks it to 480 x 610 and the rows, hung from the top, stay in place.
constexpr Vec2 kFrameSize{480.0f, 700.0f};
constexpr float kFrameCorner = 44.0f;
constexpr Vec2 kFrameArt{256.0f, 256.0f};

constexpr Vec2 kHeaderAt{0.0f, -62.0f};
constexpr Vec2 kHeaderSize{260.0f, 84.0f};
constexpr Vec2 kHeaderArt{300.0f, 84.0f};
constexpr float kHeaderCorner = 38.0f;
constexpr float kTitleMargin = 14.0f;
constexpr float kTitleSize = 52.0f;
constexpr float kTitleMinSize = 28.0f;

// Inside the top right corner, clear of the title and of the screen's edge.
constexpr Vec2 kCloseAt{-54.0f, -54.0f};
constexpr Vec2 kCloseSize{84.0f, 84.0f};
constexpr Vec2 kCrossSize{44.0f, 44.0f};

// Each channel: its label above a row of the on/off button and the slider.
constexpr float kMusicLabelY = -148.0f;
constexpr float kSoundsLabelY = -306.0f;
constexpr float kLabelToRow = -70.0f;
constexpr Vec2 kLabelSize{400.0f, 48.0f};
constexpr float kLabelFont = 40.0f;
constexpr float kLabelMinFont = 22.0f;
constexpr float kSwitchX = -168.0f;
constexpr Vec2 kSwitchSize{88.0f, 88.0f};
constexpr Vec2 kIconSize{60.0f, 60.0f};
constexpr float kSliderX = 56.0f;
constexpr Vec2 kSliderSize{272.0f, 88.0f};  // the whole row height takes presses
constexpr float kTrackHeight = 28.0f;
constexpr float kTrackCorner = 14.0f;
constexpr Vec2 kTrackArt{120.0f, 28.0f};
constexpr Vec2 kHandleSize{58.0f, 58.0f};

constexpr float kPrivacyY = -500.0f;
constexpr float kAdsSettingsY = -596.0f;
constexpr Vec2 kWideButtonSize{380.0f, 88.0f};
constexpr float kButtonLabelMargin = 18.0f;
constexpr float kButtonLabelFont = 40.0f;

void FitText(Text& text, float size, float minSize) {
  text.bestFit = true;
  text.maxSize = size;
  text.minSize = minSize;
  text.wrap = false;
}

// A round button whose face takes the presses and shows them.
Button& RoundButton(GameObject& parent, const char* name, const char* face, Vec2 anchor, Vec2 at, Vec2 size) {
  GameObject& o = UiFactory::Element(parent, name, anchor, at, size);
  Image* image = o.AddComponent<Image>();
  image->sprite = Sprite{face, size};
  Button* button = o.AddComponent<Button>();
  button->targetGraphic = image;
  button->pressedColor = kPressed;
  button->pressedScale = kPressedScale;
  return *button;
}

Button& WideButton(GameObject& frame, const char* name, float y) {
  Button& button = UiFactory::TextButton(frame, name, "", Anchors::kTop, {0.0f, y}, kWideButtonSize);
  Text& label = *button.gameObject().GetComponentInChildren<Text>(true);
  label.rectTransform().Stretch(kButtonLabelMargin);
  FitText(label, kButtonLabelFont, kLabelMinFont);
  return button;
}

}  // namespace

Prefab OptionsPanelPrefab::Make() { return Prefab{"OptionsPanel", &OptionsPanelPrefab::Build}; }

void OptionsPanelPrefab::Build(GameObject& root) {
  // The dimmed screen also keeps presses away from the scene below.
  RectTransform::Of(root).Stretch();
  root.AddComponent<Image>()->color = kDim;

  GameObject& frame = UiFactory::Element(root, "OptionsFrame", Anchors::kCentre, {}, kFrameSize);
  Image* frameImage = frame.AddComponent<Image>();
  frameImage->sprite = Sprite{"ui/frame.svg", kFrameArt};
  frameImage->type = Image::Type::Sliced;
  frameImage->border = kFrameCorner;

  Image& header = UiFactory::Picture(frame, "Header", "ui/header.svg", Anchors::kTop, kHeaderAt, kHeaderSize);
  header.sprite.size = kHeaderArt;
  header.type = Image::Type::Sliced;
  header.border = kHeaderCorner;
  Text& title = UiFactory::Label(header.gameObject(), "Title", "", kTitleSize, Anchors::kCentre, {}, {});
  title.rectTransform().Stretch(kTitleMargin);
  FitText(title, kTitleSize, kTitleMinSize);

  Button& close =
      RoundButton(frame, "OptionsCloseButton", "ui/close_button.svg", Anchors::kTopRight, kCloseAt, kCloseSize);
  UiFactory::Picture(close.gameObject(), "Cross", "ui/cross.svg", Anchors::kCentre, {}, kCrossSize);

  AddChannel(frame, "MusicLabel", "MusicOnOffButton", "MusicIcon", kMusicLabelY);
  AddChannel(frame, "SoundsLabel", "SoundsOnOffButton", "SoundsIcon", kSoundsLabelY);
  AddSlider(frame, "MusicSlider", kMusicLabelY + kLabelToRow);
  AddSlider(frame, "SoundsSlider", kSoundsLabelY + kLabelToRow);

  WideButton(frame, "PrivacyPolicyButton", kPrivacyY);
  WideButton(frame, "AdsSettingsButton", kAdsSettingsY);
}

// The label and the on/off button of a channel; its slider comes later in the
// hierarchy, so that both speaker icons come before any slider's pictures.
void OptionsPanelPrefab::AddChannel(GameObject& frame, const char* label, const char* button, const char* icon,
                                    float rowY) {
  Text& text = UiFactory::Label(frame, label, "", kLabelFont, Anchors::kTop, {0.0f, rowY}, kLabelSize);
  FitText(text, kLabelFont, kLabelMinFont);
  Button& onOff =
      RoundButton(frame, button, "ui/round_button.svg", Anchors::kTop, {kSwitchX, rowY + kLabelToRow}, kSwitchSize);
  // The game sets the speaker picture when the panel opens.
  UiFactory::Picture(onOff.gameObject(), icon, "", Anchors::kCentre, {}, kIconSize).color = Color::White();
}

Slider& OptionsPanelPrefab::AddSlider(GameObject& frame, const char* name, float rowY) {
  GameObject& o = UiFactory::Element(frame, name, Anchors::kTop, {kSliderX, rowY}, kSliderSize);
  o.AddComponent<Graphic>();  // an invisible touch area over the whole row
  Slider* slider = o.AddComponent<Slider>();
  slider->minValue = kSliderMin;
  slider->maxValue = kSliderMax;

  Image& track = UiFactory::Picture(o, "Track", "ui/slider_track.svg", Anchors::kCentre, {}, {0.0f, kTrackHeight});
  track.rectTransform().SetAnchors(Anchors::kMiddleLeft, Anchors::kMiddleRight);
  track.sprite.size = kTrackArt;
  track.type = Image::Type::Sliced;
  track.border = kTrackCorner;

  GameObject& fillArea = UiFactory::Element(o, "FillArea", Anchors::kCentre, {}, {0.0f, kTrackHeight});
  RectTransform::Of(fillArea).SetAnchors(Anchors::kMiddleLeft, Anchors::kMiddleRight);
  Image& fill = UiFactory::Picture(fillArea, "Fill", "ui/slider_fill.svg", Anchors::kCentre, {}, {});
  fill.rectTransform().Stretch();
  fill.sprite.size = kTrackArt;
  fill.type = Image::Type::Sliced;
  fill.border = kTrackCorner;

  GameObject& handleArea = UiFactory::Element(o, "HandleArea", Anchors::kCentre, {}, {});
  RectTransform::Of(handleArea).Stretch();
  Image& handle =
      UiFactory::Picture(handleArea, "Handle", "ui/slider_handle.svg", Anchors::kMiddleLeft, {}, kHandleSize);

  slider->fillRect = &fill.rectTransform();
  slider->handleRect = &handle.rectTransform();
  return *slider;
}

}  // namespace hh
