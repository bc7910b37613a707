/*
 * Builds the garage's controls under one canvas and stores pointers to them in the
 * HelicopterManager, which the button listeners call back. Build first gives the manager its
 * colours, ability pictures and two dialog templates, then makes the bottom, left and right
 * panels. Each panel gets an animator from AddSlide, so one bool parameter moves it in or out. The
 * listeners hold the manager by reference, so it must outlive the buttons. The dialogs' parts are
 * told apart by creation order, so moving a call there changes the indices that the header lists.
 */
#include "GaragePanelsPrefabs.hpp"

#include <algorithm>
#include <string>

#include "content/Anchors.hpp"
#include "content/HelicopterPrefabs.hpp"
#include "content/PanelPrefabKit.hpp"
#include "content/UiFactory.hpp"
#include "garage/HelicopterManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace hh {

namespace {

using Kit = PanelPrefabKit;

constexpr float kSlide = 0.3f;
constexpr Color kBuyGreen = Color::Hex(0x56b947);
constexpr Color kSelectAmber = Color::Hex(0xffb627);
constexpr Color kActiveBlue = Color::Hex(0x8fd2f5);
// Build reads the first kAbilityPictures entries by index, so that count must not exceed the four
// listed here.
constexpr const char* kAbilityArt[] = {"hud/ability_lightning.svg", "hud/ability_bombs.svg", "hud/ability_gun.svg",
                                       "hud/ability_rockets.svg"};
constexpr Vec2 kAbilityArtSize{120.0f, 120.0f};

// The side panels hang below the top line (the garage's back button on the
// left, the gold on the right) and end above the name plate.
constexpr float kSideTop = -120.0f;
constexpr float kSideInset = 14.0f;
// Must exceed the inset plus the wider panel: 14 + 300 = 314, so at 340 the right panel rests 26
// beyond the screen's edge.
constexpr float kSideHiddenBy = 340.0f;
constexpr Vec2 kLeftSize{260.0f, 356.0f};  // as tall as the right one
constexpr Vec2 kRightSize{300.0f, 356.0f};  // room for two rows of arrows a thumb high
constexpr float kPlateCorner = 40.0f;
constexpr Vec2 kPlateArt{256.0f, 256.0f};

// Left panel, from its top.
constexpr float kAbilityTitleY = -38.0f;
constexpr Vec2 kTitleSize{230.0f, 44.0f};
constexpr float kTitleFont = 30.0f;
constexpr float kTitleMinFont = 16.0f;
constexpr float kAbilityY = -118.0f;
constexpr Vec2 kAbilityPicture{100.0f, 100.0f};
constexpr Vec2 kAbilityTextSize{230.0f, 70.0f};
constexpr float kAbilityFont = 38.0f;
constexpr float kPowerTitleY = -200.0f;
constexpr float kPowerY = -256.0f;
constexpr Vec2 kPowerSize{220.0f, 34.0f};
constexpr Vec2 kTrackArt{120.0f, 28.0f};
constexpr float kTrackCorner = 14.0f;
constexpr float kPowerMax = 12.0f;

// Right panel, from its top: the swatches, then the part row, then the colour row.
constexpr float kSwatchesY = -98.0f;
// Holds two rows of three: 2 * 62 + 52 = 176 across and 62 + 52 = 114 down. A third row would not
// fit.
constexpr Vec2 kSwatchArea{190.0f, 124.0f};
constexpr Vec2 kSwatch{52.0f, 52.0f};
constexpr Vec2 kMarker{70.0f, 70.0f};
constexpr float kSwatchStep = 62.0f;
constexpr float kPartRowY = -202.0f;
constexpr float kColourRowY = -300.0f;  // 18 apart, so that a thumb on one row is not on the other
constexpr float kArrowX = 100.0f;
constexpr Vec2 kRowArrow{80.0f, 80.0f};
constexpr Vec2 kPartNumberSize{110.0f, 50.0f};
constexpr float kPartNumberFont = 34.0f;
constexpr Vec2 kPalette{60.0f, 60.0f};

// Bottom panel, about the skids of the shown helicopter.
constexpr float kBottomHeight = 330.0f;
// Lower than the panel is high because the name plate sticks out of it: the plate's top is at 300
// + 38 = 338, which this leaves 22 below the screen's edge.
constexpr float kBottomHiddenY = -360.0f;
constexpr float kNameY = 300.0f;  // centred on the screen, above the tallest model
constexpr Vec2 kNamePlate{300.0f, 76.0f};
constexpr float kNameFont = 40.0f;
constexpr float kNameMinFont = 20.0f;
constexpr float kNameMargin = 12.0f;
// Smaller than the side panels' corner because the plate is only 76 high: two corners of 36 take
// 72, while two of 40 would overlap.
constexpr float kPlateNameCorner = 36.0f;
constexpr float kHelicopterArrowX = 265.0f;  // clear of the widest model
constexpr float kHelicopterArrowY = 95.0f;
constexpr Vec2 kHelicopterArrow{80.0f, 80.0f};
constexpr float kLockAboveSkids = 80.0f;
constexpr Vec2 kLock{60.0f, 70.0f};
constexpr Vec2 kActionAt{-150.0f, 70.0f};  // from the bottom right, where the garage button stands outside
constexpr Vec2 kActionSize{260.0f, 110.0f};
constexpr Vec2 kButtonArt{240.0f, 96.0f};
constexpr float kButtonCorner = 30.0f;
constexpr Vec2 kCaptionSize{230.0f, 54.0f};
constexpr float kCaptionFont = 42.0f;
// The coin ends at -62 + 18 = -44 and the price box starts at 24 - 60 = -36, which leaves a gap of
// 8.
constexpr Vec2 kCoinAt{-62.0f, -26.0f};
constexpr Vec2 kCoin{36.0f, 36.0f};
constexpr Vec2 kPriceAt{24.0f, -26.0f};
constexpr Vec2 kPriceSize{120.0f, 40.0f};
constexpr float kPriceFont = 32.0f;
constexpr float kPressedScale = 0.95f;

// The purchase question and the no-money notice.
constexpr Vec2 kQuestionFrame{560.0f, 300.0f};
constexpr Vec2 kQuestionTextAt{0.0f, 40.0f};
constexpr float kQuestionMargin = 48.0f;
constexpr float kQuestionTextHeight = 130.0f;
constexpr float kAnswerX = 120.0f;
constexpr float kAnswerY = 70.0f;
constexpr Vec2 kAnswerButton{200.0f, Kit::kButtonHeight};
// The notice: the coin at the top, three lines of text (Russian needs them)
// between it and the OK button, each clear of the other by 10.
constexpr Vec2 kNoticeFrame{560.0f, 380.0f};
constexpr Vec2 kNoticeCoinAt{0.0f, -60.0f};
constexpr Vec2 kNoticeCoin{72.0f, 72.0f};
// Measured from the frame's centre: the coin's lower edge is at 190 - 60 - 36 = 94 and the text's
// upper edge at 9 + 75 = 84.
constexpr Vec2 kNoticeTextAt{0.0f, 9.0f};
constexpr float kNoticeTextHeight = 150.0f;
constexpr Vec2 kOkButton{240.0f, Kit::kButtonHeight};

// Gives the panel four states in a ring: Hidden, Showing, Shown, Hiding. The bool is read only in
// the two resting states, so a change during a slide waits until that slide has ended and the
// panel never jumps. The position is set to hidden at once, before the animator has run. The state
// functions keep a raw pointer to the panel's own RectTransform.
void AddSlide(GameObject& panel, Vec2 shown, Vec2 hidden) {
  RectTransform* r = &RectTransform::Of(panel);
  r->anchoredPosition = hidden;
  Animator* a = panel.AddComponent<Animator>();
  a->AddBool(HelicopterManager::kShowParameter, false);
  auto at = [r](Vec2 p) { r->anchoredPosition = p; };
  a->AddState("Hidden", 0.0f, false, [at, hidden](float) { at(hidden); });
  // SmoothStep eases both ends of the slide: at t = 0.25 it gives about 0.156, so a side panel has
  // moved some 53 of its 340.
  Animator::State& showing = a->AddState(
      "Showing", kSlide, false,
      [at, shown, hidden](float t) { at(Vec2::Lerp(hidden, shown, Mathf::SmoothStep(0.0f, 1.0f, t))); });
  a->AddState("Shown", 0.0f, false, [at, shown](float) { at(shown); });
  Animator::State& hiding = a->AddState(
      "Hiding", kSlide, false,
      [at, shown, hidden](float t) { at(Vec2::Lerp(shown, hidden, Mathf::SmoothStep(0.0f, 1.0f, t))); });
  // The leaving state goes first, the reverse of the order they were made in. Both have the same
  // type, so a swap would go unnoticed by the compiler.
  Kit::NoTouchesWhileLeaving(panel, hiding, showing);
  a->SetDefaultState("Hidden");
  a->AddTransition("Hidden", "Showing").WhenBool(HelicopterManager::kShowParameter, true);
  a->AddTransition("Showing", "Shown").AfterExit();
  a->AddTransition("Shown", "Hiding").WhenBool(HelicopterManager::kShowParameter, false);
  a->AddTransition("Hiding", "Hidden").AfterExit();
}

// The picture is sliced: its corners keep their size while the middle stretches, so one picture
// serves plates of different shapes. Twice the corner should fit into the plate's shorter side.
Image& Plate(GameObject& o, float corner) {
  Image* plate = o.AddComponent<Image>();
  plate->sprite = Sprite{"garage/plate.svg", kPlateArt};
  plate->type = Image::Type::Sliced;
  plate->border = corner;
  return *plate;
}

// `side` is 1 for the left edge and -1 for the right, and turns both the inset and the hiding
// direction. With the pivot on the anchor, positions are those of the panel's own corner: the left
// one moves between -326 and 14, the right one between 326 and -14.
GameObject& SidePanel(GameObject& canvas, const char* name, Vec2 anchor, Vec2 size, float side) {
  GameObject& panel = UiFactory::Element(canvas, name, anchor, {}, size);
  RectTransform::Of(panel).pivot = anchor;
  Plate(panel, kPlateCorner);
  const Vec2 shown{side * kSideInset, kSideTop};
  AddSlide(panel, shown, {shown.x - side * kSideHiddenBy, kSideTop});
  return panel;
}

Text& Title(GameObject& panel, const char* name, float y) {
  Text& title = UiFactory::Label(panel, name, "", kTitleFont, Anchors::kTop, {0.0f, y}, kTitleSize);
  Kit::Fit(title, kTitleFont, kTitleMinFont, false);
  return title;
}

// `right` only chooses the picture; the place and the action are up to the caller, who adds the
// listener to the returned button.
Button& Arrow(GameObject& parent, const std::string& name, bool right, Vec2 anchor, Vec2 at, Vec2 size) {
  GameObject& o = UiFactory::Element(parent, name, anchor, at, size);
  Image* face = o.AddComponent<Image>();
  face->sprite = Sprite{right ? "garage/arrow_right.svg" : "garage/arrow_left.svg", size};
  Button* button = o.AddComponent<Button>();
  button->targetGraphic = face;
  button->pressedScale = kPressedScale;
  return *button;
}

void BuildLeft(GameObject& canvas, HelicopterManager& garage) {
  GameObject& panel = SidePanel(canvas, "GarageLeftSide", Anchors::kTopLeft, kLeftSize, 1.0f);
  garage.leftHelicoptersPanel = &panel;
  garage.specialAbilityTitle = &Title(panel, "SpecialAbilityTitle", kAbilityTitleY);
  Image& picture =
      UiFactory::Picture(panel, "SpecialAbilityImage", "", Anchors::kTop, {0.0f, kAbilityY}, kAbilityPicture);
  picture.preserveAspect = true;
  garage.specialAbilitiesImage = &picture;
  // Centred on the same point as the picture above, so the two overlap if both are visible with
  // content.
  Text& text = UiFactory::Label(panel, "SpecialAbilityText", "", kAbilityFont, Anchors::kTop, {0.0f, kAbilityY},
                                kAbilityTextSize);
  Kit::Fit(text, kAbilityFont, kTitleMinFont, true);
  garage.specialAbilitiesText = &text;
  garage.powerTitle = &Title(panel, "PowerTitle", kPowerTitleY);

  GameObject& power = UiFactory::Element(panel, "PowerSlider", Anchors::kTop, {0.0f, kPowerY}, kPowerSize);
  Image* track = power.AddComponent<Image>();
  track->sprite = Sprite{"ui/slider_track.svg", kTrackArt};
  track->type = Image::Type::Sliced;
  track->border = kTrackCorner;
  // The fill is stretched over the track first; the slider then takes its rect as fillRect and
  // sizes it by value. With a maximum of 12, a power of 9 fills three quarters.
  GameObject& fill = UiFactory::Element(power, "PowerFill", Anchors::kCentre, {}, {});
  RectTransform::Of(fill).Stretch();
  Image* bar = fill.AddComponent<Image>();
  bar->sprite = Sprite{"ui/slider_fill.svg", kTrackArt};
  bar->type = Image::Type::Sliced;
  bar->border = kTrackCorner;
  bar->raycastTarget = false;
  Slider* slider = power.AddComponent<Slider>();
  slider->minValue = 0.0f;
  slider->maxValue = kPowerMax;
  slider->wholeNumbers = true;
  // The bar only displays the power, so the player cannot drag it.
  slider->interactable = false;
  slider->fillRect = &RectTransform::Of(fill);
  garage.powerSlider = slider;
}

// Rect 0 the panel, 1 the marker, 2.. the swatches of parts 0..; images the same.
GameObject& ColourPanel(GameObject& right, int group) {
  GameObject& panel =
      UiFactory::Element(right, "ColorPanel" + std::to_string(group), Anchors::kTop, {0.0f, kSwatchesY}, kSwatchArea);
  // The clear image paints nothing but keeps image 0 for the panel, so that image and rect indices
  // agree. Without it the marker would become image 0 and each swatch would move down by one.
  panel.AddComponent<Image>()->color = Color::Clear();
  UiFactory::Picture(panel, "Marker", "garage/marker.svg", Anchors::kCentre, {}, kMarker);
  // Asks for the part count of the group's first helicopter, so the models of one group must have
  // equally many parts.
  const int parts = HelicopterManager::PartCount(group * HelicopterManager::kPerGroup);
  // Rounds up, so a partly filled last row counts: 5 parts give (5 + 2) / 3 = 2 rows.
  const int rows = (parts + GaragePanelsPrefabs::kSwatchesPerRow - 1) / GaragePanelsPrefabs::kSwatchesPerRow;
  for (int p = 0; p < parts; ++p) {
    const int row = p / GaragePanelsPrefabs::kSwatchesPerRow;
    const int inRow =
        std::min(GaragePanelsPrefabs::kSwatchesPerRow, parts - row * GaragePanelsPrefabs::kSwatchesPerRow);
    const int column = p % GaragePanelsPrefabs::kSwatchesPerRow;
    // Each row is centred on its own number of swatches. With 5 parts the first row stands at x =
    // -62, 0, 62 and y = 31, the second, with 2, at x = -31, 31 and y = -31.
    const Vec2 at{(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * kSwatchStep,
                  (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * kSwatchStep};
    Image& swatch = UiFactory::Picture(panel, "ColorSwatch" + std::to_string(p), "garage/swatch.svg", Anchors::kCentre,
                                       at, kSwatch);
    swatch.raycastTarget = false;
  }
  // The panels of all groups lie on the same spot, so they start switched off and only the shown
  // group's should be on.
  panel.SetActive(false);
  return panel;
}

void BuildRight(GameObject& canvas, HelicopterManager& garage) {
  GameObject& panel = SidePanel(canvas, "GarageRightSide", Anchors::kTopRight, kRightSize, -1.0f);
  garage.rightHelicoptersPanel = &panel;
  for (int g = 0; g < HelicopterManager::kGroups; ++g)
    garage.colorPanels[static_cast<size_t>(g)] = &ColourPanel(panel, g);

  Arrow(panel, "PreviousPartButton", false, Anchors::kTop, {-kArrowX, kPartRowY}, kRowArrow)
      .onClick.AddListener([&garage] { garage.PrevPartButton(); });
  Text& number =
      UiFactory::Label(panel, "PartNumber", "", kPartNumberFont, Anchors::kTop, {0.0f, kPartRowY}, kPartNumberSize);
  number.wrap = false;
  garage.partNumberText = &number;
  Arrow(panel, "NextPartButton", true, Anchors::kTop, {kArrowX, kPartRowY}, kRowArrow).onClick.AddListener([&garage] {
    garage.NextPartButton();
  });

  Arrow(panel, "PreviousColorButton", false, Anchors::kTop, {-kArrowX, kColourRowY}, kRowArrow)
      .onClick.AddListener([&garage] { garage.PrevColorButton(); });
  UiFactory::Picture(panel, "Palette", "garage/palette.svg", Anchors::kTop, {0.0f, kColourRowY}, kPalette)
      .raycastTarget = false;
  Arrow(panel, "NextColorButton", true, Anchors::kTop, {kArrowX, kColourRowY}, kRowArrow)
      .onClick.AddListener([&garage] { garage.NextColorButton(); });
}

// One button serves for buying, selecting and showing the active model. Its face is both the
// button's target graphic and the image handed to the manager. Caption, coin and price are its
// children, so they move with it.
void BuildActionButton(GameObject& bottom, HelicopterManager& garage) {
  GameObject& o = UiFactory::Element(bottom, "SelectBuyButton", {1.0f, 0.0f}, kActionAt, kActionSize);
  Image* face = o.AddComponent<Image>();
  face->sprite = Sprite{"garage/button_plain.svg", kButtonArt};
  face->type = Image::Type::Sliced;
  face->border = kButtonCorner;
  Button* button = o.AddComponent<Button>();
  button->targetGraphic = face;
  button->pressedScale = kPressedScale;
  // "Active" is told by its colour; the usual greying would hide it.
  button->disabledColor = Color::White();
  button->onClick.AddListener([&garage] { garage.BuySelectHelicopterButton(); });
  garage.buySelectButton = face;

  Text& caption = UiFactory::Label(o, "ActionText", "", kCaptionFont, Anchors::kCentre,
                                   HelicopterManager::kCaptionOwned, kCaptionSize);
  Kit::Fit(caption, kCaptionFont, Kit::kButtonMinFont, false);
  garage.actionText = &caption;
  Image& coin = UiFactory::Picture(o, "PriceCoin", "ui/coin.svg", Anchors::kCentre, kCoinAt, kCoin);
  // Lets a touch on the coin reach the button beneath.
  coin.raycastTarget = false;
  garage.goldImage = &coin;
  Text& price = UiFactory::Label(o, "PriceText", "", kPriceFont, Anchors::kCentre, kPriceAt, kPriceSize);
  Kit::Fit(price, kPriceFont, Kit::kButtonMinFont, false);
  // The digits start next to the coin however long the price is; centred, a short price would
  // drift away from it.
  price.alignment = TextAnchor::MiddleLeft;
  garage.goldText = &price;
}

void BuildBottom(GameObject& canvas, HelicopterManager& garage, Vec2 skids) {
  GameObject& panel = UiFactory::Element(canvas, "GarageBottomSide", Anchors::kBottom, {}, {0.0f, kBottomHeight});
  RectTransform& r = RectTransform::Of(panel);
  // Anchored to both bottom corners, the zero width means as wide as the canvas. The panel's
  // bottom middle is then the screen's, so `skids` can be used unconverted, and the action button
  // can hang from the right corner. Anchors and pivot come before AddSlide because its positions
  // are measured from them.
  r.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  r.pivot = Anchors::kBottom;
  AddSlide(panel, {}, {0.0f, kBottomHiddenY});
  garage.bottomPanel = &panel;

  // The name is the panel's first text.
  GameObject& plate = UiFactory::Element(panel, "NamePlate", Anchors::kBottom, {0.0f, kNameY}, kNamePlate);
  Plate(plate, kPlateNameCorner);
  Text& name = UiFactory::Label(plate, "HelicopterName", "", kNameFont, Anchors::kCentre, {}, {});
  name.rectTransform().Stretch(kNameMargin);
  Kit::Fit(name, kNameFont, kNameMinFont, false);

  const float arrowY = skids.y + kHelicopterArrowY;
  // Both arrows are placed from the skids, not the screen's middle. Their inner edges are 265 - 40
  // = 225 away, which leaves 450 between them for the model.
  Arrow(panel, "PreviousHelicopterButton", false, Anchors::kBottom, {skids.x - kHelicopterArrowX, arrowY},
        kHelicopterArrow)
      .onClick.AddListener([&garage] { garage.PrevHelicopterButton(); });
  Arrow(panel, "NextHelicopterButton", true, Anchors::kBottom, {skids.x + kHelicopterArrowX, arrowY}, kHelicopterArrow)
      .onClick.AddListener([&garage] { garage.NextHelicopterButton(); });
  Image& lock = UiFactory::Picture(panel, "LockerImage", "menu/padlock.svg", Anchors::kBottom,
                                   {skids.x, skids.y + kLockAboveSkids}, kLock);
  lock.raycastTarget = false;
  garage.lockerImage = &lock;
  BuildActionButton(panel, garage);
}

// The dim comes first, so that the frame lies over it. Yes must be made before No, as they are
// known by index. No wording or listener is set here; that is left to the user of the template.
void BuildQuestion(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "BuyFrame", kQuestionFrame);
  Text& question = Kit::Body(frame, "BuyQuestion", Anchors::kCentre, kQuestionTextAt, {}, Kit::kBodyFont);
  RectTransform& q = question.rectTransform();
  // Replaces the centred placement with a strip along the frame's top. Because the anchors span
  // the width, the negative size is a margin: 560 - 48 = 512 wide, 24 from either side and from
  // the top.
  q.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  q.pivot = Anchors::kTop;
  q.anchoredPosition = {0.0f, -kQuestionMargin / 2.0f};
  q.sizeDelta = {-kQuestionMargin, kQuestionTextHeight};
  Kit::WideButton(frame, "BuyYesButton", Anchors::kBottom, {-kAnswerX, kAnswerY}, kAnswerButton);
  Kit::WideButton(frame, "BuyNoButton", Anchors::kBottom, {kAnswerX, kAnswerY}, kAnswerButton);
}

void BuildNotice(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "NoMoneyFrame", kNoticeFrame);
  Kit::Body(frame, "NoMoneyText", Anchors::kCentre, kNoticeTextAt,
            {kNoticeFrame.x - kQuestionMargin, kNoticeTextHeight}, Kit::kBodyFont);
  UiFactory::Picture(frame, "NoMoneyCoin", "ui/coin.svg", Anchors::kTop, kNoticeCoinAt, kNoticeCoin);
  Kit::WideButton(frame, "NoMoneyOkButton", Anchors::kBottom, {0.0f, kAnswerY}, kOkButton);
}

}  // namespace

void GaragePanelsPrefabs::Build(GameObject& canvas, HelicopterManager& garage, Vec2 skidsOnScreen) {
  garage.helicopterColors = HelicopterPrefabs::Palette();
  // The manager picks these by position, so the order matters: buy, select, active.
  garage.buttonColors = {kBuyGreen, kSelectAmber, kActiveBlue};
  for (int i = 0; i < HelicopterManager::kAbilityPictures; ++i)
    garage.specialAbilitiesSprites[static_cast<size_t>(i)] = Sprite{kAbilityArt[i], kAbilityArtSize};
  garage.buyPanelPrefab = BuyPanel();
  garage.noMoneyPanelPrefab = NoMoneyPanel();
  BuildBottom(canvas, garage, skidsOnScreen);
  BuildLeft(canvas, garage);
  BuildRight(canvas, garage);
}

// A template is a name with a build function; no dialog object exists until it is instantiated.
Prefab GaragePanelsPrefabs::BuyPanel() { return {"BuyPanel", &BuildQuestion}; }
Prefab GaragePanelsPrefabs::NoMoneyPanel() { return {"NoMoneyPanel", &BuildNotice}; }

}  // namespace hh
