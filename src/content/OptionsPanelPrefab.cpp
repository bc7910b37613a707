#include "OptionsPanelPrefab.hpp"

#include "content/Anchors.hpp"
#include "content/PanelPrefabKit.hpp"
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

using Kit = PanelPrefabKit;

// The frame holds every row; with the advertising settings hidden the game
// shrinks it to 480 x 610 and the rows, hung from the top, stay in place.
constexpr Vec2 kFrameSize{480.0f, 700.0f};
constexpr Vec2 kHeaderSize{260.0f, 84.0f};
constexpr float kTitleMinSize = 28.0f;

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
// Nearly the frame's width: "Политика конфиденциальности" is a long line.
constexpr Vec2 kWideButtonSize{452.0f, 88.0f};
constexpr Kit::LabelFit kWideLabel{18.0f, kLabelFont, kLabelMinFont, false};

}  // namespace

Prefab OptionsPanelPrefab::Make() { return Prefab{"OptionsPanel", &OptionsPanelPrefab::Build}; }

void OptionsPanelPrefab::Build(GameObject& root) {
  // The dimmed screen also keeps presses away from the scene below.
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "OptionsFrame", kFrameSize);
  Kit::Ribbon(frame, "Header", "ui/header.svg", "Title", kHeaderSize, kTitleMinSize);
  Kit::FrameCloseButton(frame, "OptionsCloseButton");

  AddChannel(frame, "MusicLabel", "MusicOnOffButton", "MusicIcon", kMusicLabelY);
  AddChannel(frame, "SoundsLabel", "SoundsOnOffButton", "SoundsIcon", kSoundsLabelY);
  AddSlider(frame, "MusicSlider", kMusicLabelY + kLabelToRow);
  AddSlider(frame, "SoundsSlider", kSoundsLabelY + kLabelToRow);

  Kit::LabelButton(frame, "PrivacyPolicyButton", Anchors::kTop, {0.0f, kPrivacyY}, kWideButtonSize, kWideLabel);
  Kit::LabelButton(frame, "AdsSettingsButton", Anchors::kTop, {0.0f, kAdsSettingsY}, kWideButtonSize, kWideLabel);
}

// The label and the on/off button of a channel; its slider comes later in the
// hierarchy, so that both speaker icons come before any slider's pictures.
void OptionsPanelPrefab::AddChannel(GameObject& frame, const char* label, const char* button, const char* icon,
                                    float rowY) {
  Text& text = UiFactory::Label(frame, label, "", kLabelFont, Anchors::kTop, {0.0f, rowY}, kLabelSize);
  Kit::Fit(text, kLabelFont, kLabelMinFont, false);
  Button& onOff = Kit::RoundButton(frame, button, Anchors::kTop, {kSwitchX, rowY + kLabelToRow}, kSwitchSize);
  // The game sets the speaker picture when the panel opens.
  Kit::Inlay(onOff, icon, "", kIconSize).color = Color::White();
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
