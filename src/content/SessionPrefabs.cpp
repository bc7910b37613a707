#include "SessionPrefabs.hpp"

#include <string>

#include "content/Anchors.hpp"
#include "content/PanelPrefabKit.hpp"
#include "content/UiFactory.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/Tween.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "text/Item.hpp"

namespace hh {

namespace {

using Kit = PanelPrefabKit;

constexpr Vec2 kRibbonSize{360.0f, 84.0f};
constexpr float kButtonFont = 40.0f;
constexpr float kButtonMinFont = 20.0f;
// Two lines for a long language.
constexpr Kit::LabelFit kButtonLabel{10.0f, kButtonFont, kButtonMinFont, true};

// Pause: a column of four wide buttons under the ribbon. The pause shows the
// banner along the bottom of the screen (100 high), so the frame stands
// clear of it, 10 above.
constexpr Vec2 kPauseFrame{480.0f, 550.0f};
constexpr float kPauseFrameRaise = 25.0f;
constexpr Vec2 kWideButton{380.0f, 90.0f};
constexpr float kPauseFirstRowY = -160.0f;
constexpr float kPauseRowStep = -104.0f;

// Tips: the text fills the middle of a wide frame; tip 0 adds a video button below it.
constexpr Vec2 kTipFrame{680.0f, 440.0f};
constexpr Vec2 kBulbAt{0.0f, -58.0f};
constexpr Vec2 kBulbSize{84.0f, 84.0f};
constexpr Vec2 kTipTextAt{0.0f, -10.0f};
constexpr Vec2 kTipTextSize{600.0f, 220.0f};
constexpr Vec2 kTipTextWithVideoAt{0.0f, 20.0f};
constexpr Vec2 kTipTextWithVideoSize{600.0f, 180.0f};
constexpr float kTipFont = 36.0f;
constexpr Vec2 kVideoAt{0.0f, 74.0f};
constexpr Vec2 kVideoSize{96.0f, 96.0f};
constexpr Vec2 kPlaySize{56.0f, 56.0f};

// Lose: two buttons along the bottom; the watch-ad button's place between
// ribbon and buttons shows only once the frame has grown to 450 x 480.
constexpr Vec2 kLoseFrame{450.0f, 300.0f};
constexpr Vec2 kWatchAdPlaceAt{0.0f, -235.0f};
constexpr Vec2 kWatchAdPlaceSize{380.0f, 120.0f};
constexpr Vec2 kPairButton{190.0f, 96.0f};
constexpr float kPairButtonX = 104.0f;
constexpr float kBottomRowY = 76.0f;

// Watch-ad button: its label on the left, the 1000 gold it pays on the right.
constexpr Vec2 kWatchAdArt{240.0f, 96.0f};
constexpr float kWatchAdCorner = 30.0f;
constexpr Vec2 kWatchAdLabelAt{128.0f, 0.0f};
constexpr Vec2 kWatchAdLabelSize{224.0f, 96.0f};
constexpr Vec2 kWatchAdCoinAt{-122.0f, 0.0f};
constexpr Vec2 kWatchAdCoinSize{44.0f, 44.0f};
constexpr Vec2 kWatchAdGoldAt{-56.0f, 0.0f};
constexpr Vec2 kWatchAdGoldSize{88.0f, 60.0f};
constexpr float kWatchAdGoldFont = 30.0f;
constexpr const char* kWatchAdGold = "+1000";

// Win: three star slots in a shallow arc, the reward, three buttons.
constexpr Vec2 kWinFrame{640.0f, 520.0f};
constexpr Vec2 kSideSlotSize{112.0f, 112.0f};
constexpr Vec2 kMiddleSlotSize{140.0f, 140.0f};
constexpr float kSideSlotX = 150.0f;
constexpr float kSideSlotY = -185.0f;
constexpr float kMiddleSlotY = -170.0f;
constexpr Vec2 kRewardRowAt{0.0f, -300.0f};
constexpr Vec2 kRewardRowSize{300.0f, 70.0f};
constexpr Vec2 kRewardCoinAt{40.0f, 0.0f};
constexpr Vec2 kRewardCoinSize{64.0f, 64.0f};
constexpr Vec2 kRewardTextAt{40.0f, 0.0f};
constexpr Vec2 kRewardTextSize{200.0f, 70.0f};
constexpr float kRewardFont = 56.0f;
constexpr Vec2 kTripleButton{190.0f, 96.0f};
constexpr float kTripleButtonX = 202.0f;
constexpr Color kGold = Color::Hex(0xffd23f);

// The star drops in big and settles with a small overshoot.
constexpr float kStarLandSeconds = 0.35f;
constexpr float kStarDropScale = 1.8f;
constexpr Vec2 kStarArt{128.0f, 128.0f};

// Loading: an opaque cover while the next attempt is built behind it.
constexpr Vec2 kLoadingRotorAt{0.0f, 60.0f};
constexpr Vec2 kLoadingRotorSize{120.0f, 120.0f};
constexpr Vec2 kLoadingTextAt{0.0f, -50.0f};
constexpr Vec2 kLoadingTextSize{700.0f, 90.0f};
constexpr float kLoadingFont = 64.0f;

// One tip a level; the level indices are 0-based.
constexpr int kTipLevels[] = {
    0,   // the hook
    3,   // the first lift
    9,   // a two-spot lift on its own
    8,   // the first drawbridge
    18,  // the first suspended platform
    4,   // the first wall
    6,   // the first explosive pillars
    13,  // the first explosives crate
    63,  // the first train: no train runs before it
    23,  // the first jeep
    21,  // the first heavy load
    10,  // special abilities that fire once
    11,  // special abilities that keep firing
    14,  // the first electric pair
    2,   // the free camera, on a longer level with nothing new
    5,   // the speed-up button
    19,  // the first chest
    1,   // the clock and its stars
};
static_assert(std::size(kTipLevels) == Item::kTipCount);

// The ribbon across the top of a frame, with the panel's title on it.
void Ribbon(GameObject& frame, const char* art, const char* titleName) {
  Kit::Ribbon(frame, "Ribbon", art, titleName, kRibbonSize, Kit::kTitleMinFont);
}

// A text button whose label shrinks to fit the longest language.
Button& LabelButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size) {
  return Kit::LabelButton(parent, name, anchor, at, size, kButtonLabel);
}

void BuildPause(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "PauseFrame", kPauseFrame);
  RectTransform::Of(frame).anchoredPosition = {0.0f, kPauseFrameRaise};
  Ribbon(frame, "ui/header.svg", "PauseTitle");
  const char* names[] = {"ResumeButton", "RestartButton", "PauseOptionsButton", "ExitButton"};
  float y = kPauseFirstRowY;
  for (const char* name : names) {
    LabelButton(frame, name, Anchors::kTop, {0.0f, y}, kWideButton);
    y += kPauseRowStep;
  }
}

void BuildTip(GameObject& root, bool withVideo) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "TipFrame", kTipFrame);
  UiFactory::Picture(frame, "Bulb", "panels/bulb.svg", Anchors::kTop, kBulbAt, kBulbSize);
  // Dark text straight on the cream frame, bold to read from a distance.
  Kit::Body(frame, "TipText", Anchors::kCentre, withVideo ? kTipTextWithVideoAt : kTipTextAt,
            withVideo ? kTipTextWithVideoSize : kTipTextSize, kTipFont)
      .bold = true;
  Kit::FrameCloseButton(frame, "TipCloseButton");
  if (withVideo) {
    Button& video = Kit::RoundButton(frame, "TipVideoButton", Anchors::kBottom, kVideoAt, kVideoSize);
    Kit::Inlay(video, "Play", "panels/play.svg", kPlaySize);
  }
}

void BuildLose(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "LoseFrame", kLoseFrame);
  UiFactory::Element(frame, "WatchAdPlace", Anchors::kTop, kWatchAdPlaceAt, kWatchAdPlaceSize);
  Ribbon(frame, "panels/ribbon_lose.svg", "LoseTitle");
  LabelButton(frame, "RestartButton", Anchors::kBottom, {-kPairButtonX, kBottomRowY}, kPairButton);
  LabelButton(frame, "ExitButton", Anchors::kBottom, {kPairButtonX, kBottomRowY}, kPairButton);
}

// The whole place is the button; its label sits left of the gold it pays.
void BuildWatchAd(GameObject& root) {
  RectTransform::Of(root).Stretch();
  Button& button = UiFactory::TextButton(root, "WatchAdButton", "", Anchors::kCentre, {}, {});
  GameObject& face = button.gameObject();
  RectTransform::Of(face).Stretch();
  Image& faceImage = *face.GetComponent<Image>();
  faceImage.sprite = Sprite{"panels/watch_ad.svg", kWatchAdArt};
  faceImage.border = kWatchAdCorner;
  Text& label = Kit::LabelOf(button);
  RectTransform& labelRect = label.rectTransform();
  labelRect.SetAnchor(Anchors::kMiddleLeft);
  labelRect.anchoredPosition = kWatchAdLabelAt;
  labelRect.sizeDelta = kWatchAdLabelSize;
  Kit::Fit(label, kButtonFont, kButtonMinFont, true);
  UiFactory::Picture(face, "Coin", "ui/coin.svg", Anchors::kMiddleRight, kWatchAdCoinAt, kWatchAdCoinSize);
  Text& gold = UiFactory::Label(face, "WatchAdGold", kWatchAdGold, kWatchAdGoldFont, Anchors::kMiddleRight,
                                kWatchAdGoldAt, kWatchAdGoldSize);
  gold.color = kGold;
}

// A slot showing where a star goes, and inside it the landing rectangle that receives the star.
void StarSlot(GameObject& frame, int index, Vec2 at, Vec2 size) {
  const std::string n = std::to_string(index);
  Image& slot = UiFactory::Picture(frame, "StarSlot" + n, "panels/star_slot.svg", Anchors::kTop, at, size);
  GameObject& landing = UiFactory::Element(slot.gameObject(), "StarLanding" + n, Anchors::kCentre, {}, {});
  RectTransform::Of(landing).Stretch();
}

void BuildWin(GameObject& root) {
  Kit::Dim(root);
  GameObject& frame = Kit::Frame(root, "WinFrame", kWinFrame);
  Ribbon(frame, "panels/ribbon_win.svg", "WinTitle");
  StarSlot(frame, 0, {-kSideSlotX, kSideSlotY}, kSideSlotSize);
  StarSlot(frame, 1, {0.0f, kMiddleSlotY}, kMiddleSlotSize);
  StarSlot(frame, 2, {kSideSlotX, kSideSlotY}, kSideSlotSize);

  GameObject& row = UiFactory::Element(frame, "RewardRow", Anchors::kTop, kRewardRowAt, kRewardRowSize);
  UiFactory::Picture(row, "Coin", "ui/coin.svg", Anchors::kMiddleLeft, kRewardCoinAt, kRewardCoinSize);
  Text& reward =
      UiFactory::Label(row, "RewardText", "", kRewardFont, Anchors::kCentre, kRewardTextAt, kRewardTextSize);
  reward.color = kGold;

  LabelButton(frame, "ExitButton", Anchors::kBottom, {-kTripleButtonX, kBottomRowY}, kTripleButton);
  LabelButton(frame, "RestartButton", Anchors::kBottom, {0.0f, kBottomRowY}, kTripleButton);
  LabelButton(frame, "NextLevelButton", Anchors::kBottom, {kTripleButtonX, kBottomRowY}, kTripleButton);
}

void BuildWinStar(GameObject& root) {
  RectTransform::Of(root).Stretch();
  Image* star = root.AddComponent<Image>();
  star->sprite = Sprite{"panels/star.svg", kStarArt};
  star->raycastTarget = false;
  Transform* pose = &root.transform();
  pose->SetLocalScale({kStarDropScale, kStarDropScale});
  Animator* animator = root.AddComponent<Animator>();
  animator->AddState("Land", kStarLandSeconds, false, [pose](float t) {
    const float s = Mathf::LerpUnclamped(kStarDropScale, 1.0f, Tween::EaseOutBack(t));
    pose->SetLocalScale({s, s});
  });
}

void BuildLoading(GameObject& root) {
  RectTransform::Of(root).Stretch();
  root.AddComponent<Image>()->color = UiFactory::kSky;
  UiFactory::Picture(root, "Rotor", "ui/rotor.svg", Anchors::kCentre, kLoadingRotorAt, kLoadingRotorSize);
  Text& text =
      UiFactory::Label(root, "LoadingText", "", kLoadingFont, Anchors::kCentre, kLoadingTextAt, kLoadingTextSize);
  Kit::Fit(text, kLoadingFont, Kit::kTitleMinFont, false);
}

}  // namespace

Prefab SessionPrefabs::PausePanel() { return Prefab{"PausePanel", &BuildPause}; }

std::vector<Prefab> SessionPrefabs::TipPanels() {
  std::vector<Prefab> tips;
  for (int i = 0; i < Item::kTipCount; ++i) {
    const bool withVideo = i == 0;
    tips.push_back(Prefab{"TipPanel", [withVideo](GameObject& root) { BuildTip(root, withVideo); }});
  }
  return tips;
}

std::vector<int> SessionPrefabs::TipLevelNumbers() { return {std::begin(kTipLevels), std::end(kTipLevels)}; }

Prefab SessionPrefabs::LosePanel() { return Prefab{"LosePanel", &BuildLose}; }

Prefab SessionPrefabs::WatchAdButton() { return Prefab{"WatchAd", &BuildWatchAd}; }

Prefab SessionPrefabs::WinPanel() { return Prefab{"WinPanel", &BuildWin}; }

Prefab SessionPrefabs::WinStar() { return Prefab{"WinStar", &BuildWinStar}; }

Prefab SessionPrefabs::LoadingPanel() { return Prefab{"LoadingPanel", &BuildLoading}; }

}  // namespace hh
