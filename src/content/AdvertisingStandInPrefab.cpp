/*
 * Builds the interface objects for three adverts in code: a banner strip, a full-screen card with
 * a close button, and a full-screen video with a countdown and a progress bar. Build puts the
 * canvas and the AdvertisingStandInView on the root, lets one helper make each advert, and then
 * gives the view the parts it needs to reach. Each helper returns its outermost object, and inner
 * parts come back through reference arguments. Nothing here shows an advert or runs its clock.
 */
#include "AdvertisingStandInPrefab.hpp"

#include "content/Anchors.hpp"
#include "content/UiFactory.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "services/AdvertisingStandInView.hpp"

namespace hh {

namespace {

// Not quite opaque, so a trace of the game still shows through.
constexpr Color kCurtain{0.03f, 0.05f, 0.09f, 0.94f};
constexpr Color kTagInk = Color::Hex(0x1d2b3a);
constexpr Color kBarTrack{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Color kBarFill = Color::Hex(0xffb627);
constexpr Color kPressed{0.8f, 0.8f, 0.8f, 1.0f};

// The standard banner, 320 x 50 device points, on a phone held sideways.
constexpr Vec2 kBannerSize{640.0f, 100.0f};
// Title and line share their x and their box size, so with left alignment both start at the same
// edge.
constexpr Vec2 kBannerTitleAt{60.0f, 14.0f};
constexpr Vec2 kBannerLineAt{60.0f, -22.0f};
constexpr Vec2 kBannerTextSize{440.0f, 40.0f};
constexpr float kBannerTitleFont = 32.0f;
constexpr float kBannerLineFont = 22.0f;

constexpr Vec2 kCardSize{820.0f, 540.0f};
constexpr Vec2 kCardTitleAt{0.0f, -170.0f};
constexpr Vec2 kCardTitleSize{760.0f, 64.0f};
constexpr float kCardTitleFont = 54.0f;
constexpr Vec2 kCardLineAt{0.0f, -222.0f};
constexpr Vec2 kCardLineSize{760.0f, 40.0f};
constexpr float kCardLineFont = 30.0f;
constexpr Vec2 kTagAt{150.0f, -36.0f};
constexpr Vec2 kTagSize{240.0f, 34.0f};
constexpr float kTagFont = 22.0f;
// Measured from the top right corner, so negative values move the button inwards.
constexpr Vec2 kCloseAt{-64.0f, -64.0f};
constexpr Vec2 kCloseSize{88.0f, 88.0f};
constexpr Vec2 kCrossSize{44.0f, 44.0f};

// 820 * 9 / 16 is 461.25, rounded up to a whole unit.
constexpr Vec2 kVideoSize{820.0f, 462.0f};  // 16:9
constexpr Vec2 kVideoAt{0.0f, 40.0f};
constexpr Vec2 kCountdownAt{-150.0f, -36.0f};
constexpr Vec2 kCountdownSize{240.0f, 44.0f};
constexpr float kCountdownFont = 32.0f;
constexpr Vec2 kBarAt{0.0f, -226.0f};
// As wide as the video, so that the ends of the bar line up with the picture; keep the two widths
// equal.
constexpr Vec2 kBarSize{820.0f, 16.0f};
constexpr Vec2 kHintAt{0.0f, -270.0f};
constexpr Vec2 kHintSize{820.0f, 40.0f};
constexpr float kHintFont = 28.0f;

// Covers the whole screen and keeps every press from the game below.
GameObject& Curtain(GameObject& canvas, const char* name) {
  Image& curtain = UiFactory::Backdrop(canvas, name, "");
  curtain.color = kCurtain;
  curtain.raycastTarget = true;
  return curtain.gameObject();
}

// Labels the full-screen adverts as such. It hangs from the top left corner of the picture passed
// in, so it moves with that picture, and the dark outline sets the light letters off from whatever
// is behind them. Wrapping is off to keep the text on one line.
void Tag(GameObject& parent, const char* text) {
  Text& tag = UiFactory::Label(parent, "AdTag", text, kTagFont, Anchors::kTopLeft, kTagAt, kTagSize);
  tag.color = kBarFill;
  tag.outlineColor = kTagInk;
  tag.alignment = TextAnchor::MiddleLeft;
  tag.wrap = false;
}

}  // namespace

void AdvertisingStandInPrefab::Build(GameObject& root) {
  root.AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  AdvertisingStandInView* view = root.AddComponent<AdvertisingStandInView>();
  // Filled in by the helpers below through their reference arguments, so they may be followed only
  // after those calls.
  GameObject* close = nullptr;
  GameObject* countdown = nullptr;
  GameObject* progress = nullptr;
  view->banner = &BuildBanner(root);
  view->interstitial = &BuildInterstitial(root, close);
  view->rewarded = &BuildRewarded(root, countdown, progress);
  // These lookups rely on the helpers handing back the very objects that carry the Button, the
  // Text and the Image. A helper that returned a parent instead would leave the view without its
  // part.
  view->closeButton = close->GetComponent<Button>();
  view->countdown = countdown->GetComponent<Text>();
  view->progress = progress->GetComponent<Image>();
  // Hidden last, once everything is wired. Left active, the two curtains would cover the game and
  // take its presses from the start.
  for (GameObject* shown : {view->banner, view->interstitial, view->rewarded}) shown->SetActive(false);
}

GameObject& AdvertisingStandInPrefab::BuildBanner(GameObject& canvas) {
  Image& strip = UiFactory::Picture(canvas, "AdBanner", "ads/banner.svg", Anchors::kBottom, {}, kBannerSize);
  // With anchor and pivot both at the bottom and no offset, the strip's lower edge rests on the
  // edge of the screen. A pivot in the middle would put half of its 100 units below it.
  strip.rectTransform().pivot = Anchors::kBottom;
  strip.raycastTarget = true;  // a tap on a banner never reaches the game
  GameObject& o = strip.gameObject();
  Text& title = UiFactory::Label(o, "AdBannerTitle", "Pip's Pickles", kBannerTitleFont, Anchors::kCentre,
                                 kBannerTitleAt, kBannerTextSize);
  title.alignment = TextAnchor::MiddleLeft;
  Text& line = UiFactory::Label(o, "AdBannerLine", "Crunch o'clock, every o'clock.", kBannerLineFont, Anchors::kCentre,
                                kBannerLineAt, kBannerTextSize);
  line.alignment = TextAnchor::MiddleLeft;
  return o;
}

// Makes the curtain first and the card on top of it, with the texts as children of the card so
// that they move together.
GameObject& AdvertisingStandInPrefab::BuildInterstitial(GameObject& canvas, GameObject*& closeButton) {
  GameObject& screen = Curtain(canvas, "AdInterstitial");
  Image& card = UiFactory::Picture(screen, "AdCard", "ads/interstitial.svg", Anchors::kCentre, {}, kCardSize);
  GameObject& c = card.gameObject();
  Tag(c, "Advertisement");
  UiFactory::Label(c, "AdTitle", "Breezy Balloon Tours", kCardTitleFont, Anchors::kCentre, kCardTitleAt,
                   kCardTitleSize);
  UiFactory::Label(c, "AdLine", "See the hills from above, no helicopter needed.", kCardLineFont, Anchors::kCentre,
                   kCardLineAt, kCardLineSize);

  // A child of the screen and not of the card, so it sits in the corner of the display whatever
  // the card's size.
  GameObject& close = UiFactory::Element(screen, "AdCloseButton", Anchors::kTopRight, kCloseAt, kCloseSize);
  Image* face = close.AddComponent<Image>();
  face->sprite = Sprite{"ui/close_button.svg", kCloseSize};
  Button* button = close.AddComponent<Button>();
  // The pressed colour is applied to this graphic, so the face darkens under a finger while the
  // cross, a separate child, is not the button's target.
  button->targetGraphic = face;
  button->pressedColor = kPressed;
  UiFactory::Picture(close, "Cross", "ui/cross.svg", Anchors::kCentre, {}, kCrossSize);
  closeButton = &close;
  return screen;
}

// The countdown belongs to the video and moves with it, while the bar and the hint belong to the
// screen and are placed from its centre. Moving the video therefore means moving those two by
// hand.
GameObject& AdvertisingStandInPrefab::BuildRewarded(GameObject& canvas, GameObject*& countdown, GameObject*& progress) {
  GameObject& screen = Curtain(canvas, "AdRewarded");
  Image& video = UiFactory::Picture(screen, "AdVideo", "ads/rewarded.svg", Anchors::kCentre, kVideoAt, kVideoSize);
  GameObject& v = video.gameObject();
  Tag(v, "Rewarded video");
  Text& left =
      UiFactory::Label(v, "RewardCountdown", "", kCountdownFont, Anchors::kTopRight, kCountdownAt, kCountdownSize);
  // Keeps the right edge of the text still when its length changes.
  left.alignment = TextAnchor::MiddleRight;
  countdown = &left.gameObject();

  Image& track = UiFactory::Picture(screen, "RewardProgressTrack", "", Anchors::kCentre, kBarAt, kBarSize);
  track.color = kBarTrack;
  // A child of the track, so the two stay together if the bar is moved.
  Image& fill = UiFactory::Backdrop(track.gameObject(), "RewardProgress", "");
  fill.color = kBarFill;
  // The bar grows by uncovering the image from the left, not by resizing it: a fillAmount of 0.5
  // shows the left half, and the 0 set here shows none of it.
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillOrigin = Image::kOriginLeft;
  fill.fillAmount = 0.0f;
  progress = &fill.gameObject();
  UiFactory::Label(screen, "RewardHint", "Watch to the end to earn your gold.", kHintFont, Anchors::kCentre, kHintAt,
                   kHintSize);
  return screen;
}

}  // namespace hh
