#include "GlobalFunctions.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Config.hpp"
#include "platform/device/Device.hpp"
#include "platform/services/AdRequest.hpp"
#include "platform/services/AdvertisingService.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "services/BannerView.hpp"
#include "services/InterstitialAd.hpp"
#include "services/MenuPanels.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"
#include "text/Item.hpp"

namespace hh {

namespace {

// The overlay counts in the largest of these that the rest is above, else in ones.
constexpr int kGoldSteps[] = {10000, 1000, 100, 10};
constexpr int kSmallestGoldStep = 1;

SerializationData& Record() { return *SerializationData::currentData; }

std::string WithSign(int amount) { return (amount > 0 ? "+" : "") + std::to_string(amount); }

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const Vec2 d = to - from;
  const float length = d.Length();
  return length <= maxDistance ? to : from + d * (maxDistance / length);
}

}  // namespace

GlobalFunctions::GlobalFunctions() = default;
GlobalFunctions::~GlobalFunctions() = default;

void GlobalFunctions::Awake() {
  Runtime& rt = gameObject().runtime();
  for (GameObject* other : rt.FindAllWithTag(kTag)) {
    if (other != &gameObject() && other->GetComponent<GlobalFunctions>()) {
      rt.Destroy(&gameObject());
      return;
    }
  }
  rt.KeepAcrossScenes(gameObject());
  // Here rather than at Start: the launch may start advertising from its own
  // Start, and a service that is not yet initialised fills no request.
  if (AdvertisingService* service = Services::Advertising()) service->Initialise(Config::GetString(kAppIdKey));
}

void GlobalFunctions::Update() { PayRewards(); }

void GlobalFunctions::OnDestroy() {
  // The service outlives the objects at the end of a run; it must not call back into a destroyed one.
  if (!rewarded) return;
  rewarded->onRewarded = nullptr;
  rewarded->onRewardedClosed = nullptr;
}

const MethodTable* GlobalFunctions::Methods() const {
  static const MethodTable table =
      MethodTable("GlobalFunctions").Coroutine(kGoldRoutine, &GlobalFunctions::GoldAnimation);
  return &table;
}

GlobalFunctions* GlobalFunctions::InitializeGlobalFunctionsObject(RectTransform* mCanvas, Text* gText,
                                                                  MenuPanels* mManager) {
  mainCanvas = mCanvas;
  goldText = gText;
  menuManager = mManager;
  return this;
}

// ---------------------------------------------------------------------------
// Gold, sounds, analytics, links

void GlobalFunctions::SetGoldText(int addGold) {
  StopCoroutine(kGoldRoutine);
  if (newGoldPanel) Destroy(newGoldPanel.get());
  const int before = Record().gold;
  const int total = SaturatedGold(before, addGold);
  ShowGold(total);
  Record().gold = total;
  // The overlay counts what was really added, so near the top it counts less
  // and never past the largest number.
  newGold = static_cast<int>(static_cast<int64_t>(total) - before);
  Serializer::SaveData();
  // Between scenes (a reward paid while the next one loads) there is no
  // interface to count on; the gold and the save do not wait for one.
  if (newGold != 0 && mainCanvas) StartCoroutine(kGoldRoutine);
}

void GlobalFunctions::ShowGold(int total) {
  if (goldText) goldText->text = std::to_string(total);
}

void GlobalFunctions::StopGoldAnimation() { StopCoroutine(kGoldRoutine); }

int GlobalFunctions::SaturatedGold(int gold, int add) {
  const int64_t sum = static_cast<int64_t>(gold) + add;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int GlobalFunctions::GoldStep(int remaining) {
  const int magnitude = std::abs(remaining);
  for (int step : kGoldSteps)
    if (magnitude > step) return step;
  return kSmallestGoldStep;
}

Routine GlobalFunctions::GoldAnimation() {
  int current = Record().gold - newGold;
  GameObject* panel = gameObject().runtime().Instantiate(newGoldPanelPrefab, &mainCanvas->transform());
  newGoldPanel = panel;
  PlaceOverGoldText(RectTransform::Of(*panel));
  const std::vector<Text*> texts = panel->GetComponentsInChildren<Text>();
  Text& oldText = *texts[0];
  Text& changeText = *texts[1];
  changeText.gameObject().SetActive(false);
  changeText.text = WithSign(newGold);
  oldText.text = std::to_string(current);

  // After every wait: the overlay goes with its scene if the scene is left
  // without stopping the count first, and there is nothing left to animate.
  co_await WaitForSeconds{kChangeShowDelay};
  if (!newGoldPanel) co_return;
  changeText.gameObject().SetActive(true);

  while (newGold != 0) {
    const int step = GoldStep(newGold);
    if (newGold > 0) {
      newGold -= step;
      changeText.text = "+" + std::to_string(newGold);
      current += step;
    } else {
      newGold += step;
      changeText.text = std::to_string(newGold);
      current -= step;
    }
    oldText.text = std::to_string(current);
    co_await NextFrame{};
    if (!newGoldPanel) co_return;
  }
  changeText.gameObject().SetActive(false);

  RectTransform& slide = oldText.rectTransform();
  while (slide.anchoredPosition.y > kOldGoldLanding.y) {
    slide.anchoredPosition = MoveTowards(slide.anchoredPosition, kOldGoldLanding, kOldGoldSlidePerFrame);
    co_await NextFrame{};
    if (!newGoldPanel) co_return;
  }
  panel->GetComponent<Animator>()->SetTrigger(kHideTrigger);
  Destroy(panel, kOverlayLinger);
}

// The old amount slides down to its landing height above the overlay's middle;
// the overlay sits that much below the centre of the scene's gold display, so
// that the old amount lands exactly on the display wherever the scene put it.
void GlobalFunctions::PlaceOverGoldText(RectTransform& overlay) const {
  if (!goldText) return;
  Vec2 local;
  if (!mainCanvas->CanvasToLocal(goldText->rectTransform().WorldRect().center(), local)) return;
  overlay.SetAnchor({0.0f, 0.0f});
  overlay.anchoredPosition = local - mainCanvas->rect().min() - Vec2{0.0f, kOldGoldLanding.y};
}

void GlobalFunctions::PlayButtonSound(int soundNumber) { uiSound->PlayOneShot(uiSounds.at(soundNumber)); }

void GlobalFunctions::SendAnalyticsMessage(const std::string& name, const std::string& /*parameterName*/,
                                           const std::string& parameterValue) {
  if (AnalyticsService* analytics = Services::Analytics()) analytics->LogEvent(name, name, parameterValue);
}

void GlobalFunctions::PrivacyPolicyButton() { Device::OpenURL(Config::GetString(kPrivacyPolicyKey)); }

// ---------------------------------------------------------------------------
// Options panel

void GlobalFunctions::InstantiateOptionsPanel() {
  PlayButtonSound(kClickSound);
  GameObject* panel = gameObject().runtime().Instantiate(optionsPanelPrefab, &mainCanvas->transform());
  optionsPanel = panel;
  BindOptionsPanel(*panel);
}

void GlobalFunctions::BindOptionsPanel(GameObject& panel) {
  const std::vector<Text*> texts = panel.GetComponentsInChildren<Text>();
  const std::vector<Button*> buttons = panel.GetComponentsInChildren<Button>();
  const std::vector<Slider*> sliders = panel.GetComponentsInChildren<Slider>();
  const std::vector<Image*> images = panel.GetComponentsInChildren<Image>();
  const std::vector<RectTransform*> rects = panel.GetComponentsInChildren<RectTransform>();
  SerializationData& record = Record();

  texts[kTitleText]->text = Item::options;
  texts[kMusicText]->text = Item::music;
  texts[kSoundsText]->text = Item::sounds;
  texts[kPrivacyText]->text = Item::privacypolicy;
  const bool typeChosen = record.statusEEA == kStatusPersonalised || record.statusEEA == kStatusNonPersonalised;
  if (typeChosen && menuManager) {
    MenuPanels* menu = menuManager;
    buttons[kAdsSettingsButton]->onClick.AddListener([menu] { menu->InstantiateSelectAdsPanel(); });
    texts[kAdsSettingsText]->text = Item::adssettings;
  } else {
    buttons[kAdsSettingsButton]->gameObject().SetActive(false);
    rects[kFrameRect]->sizeDelta = kFrameWithoutAdsSettings;
  }

  optionSliders = {sliders[kMusic], sliders[kSounds]};
  musicVolume = record.musicVolume;
  soundsVolume = record.soundsVolume;
  // No listener yet, so opening the panel changes no setting.
  for (int channel : {kMusic, kSounds})
    optionSliders[channel]->SetValue(OnOffSetting(channel) == kOff ? kOffSliderValue : RememberedVolume(channel));

  buttons[kCloseButton]->onClick.AddListener([this] { DestroyOptionsPanel(); });
  buttons[kMusicButton]->onClick.AddListener([this] { MusicOnOffButton(); });
  buttons[kSoundsButton]->onClick.AddListener([this] { SoundsOnOffButton(); });
  buttons[kPrivacyButton]->onClick.AddListener([this] { PrivacyPolicyButton(); });

  soundImages = {images[kMusicIconImage], images[kSoundsIconImage]};
  for (int channel : {kMusic, kSounds}) soundImages[channel]->sprite = soundSprites[OnOffSetting(channel)];

  optionSliders[kMusic]->onValueChanged.AddListener([this](float) { MusicSlider(); });
  optionSliders[kSounds]->onValueChanged.AddListener([this](float) { SoundsSlider(); });
}

void GlobalFunctions::DestroyOptionsPanel() {
  if (!optionsPanel) return;
  PlayButtonSound(kClickSound);
  SerializationData& record = Record();
  record.musicVolume = optionSliders[kMusic]->value();
  record.soundsVolume = optionSliders[kSounds]->value();
  Destroy(optionsPanel.get());
  Serializer::SaveData();
}

bool GlobalFunctions::HandleBackKey() {
  if (!optionsPanel) return false;
  DestroyOptionsPanel();
  return true;
}

void GlobalFunctions::MusicOnOffButton() { OnOffButton(kMusic); }

void GlobalFunctions::SoundsOnOffButton() { OnOffButton(kSounds); }

void GlobalFunctions::MusicSlider() { VolumeSlider(kMusic); }

void GlobalFunctions::SoundsSlider() { VolumeSlider(kSounds); }

void GlobalFunctions::OnOffButton(int channel) {
  PlayButtonSound(kClickSound);
  blockVolumeChange = true;
  Slider& slider = *optionSliders[channel];
  float target = slider.minValue;
  if (OnOffSetting(channel) == kOff) {
    const float remembered = RememberedVolume(channel);
    target = remembered > kLowestRememberedVolume ? remembered : slider.minValue + kSwitchOnRaise;
  }
  const float before = slider.value();
  slider.SetValue(target);
  // A slider already there sends nothing; the block must not swallow the player's next drag.
  if (slider.value() == before) blockVolumeChange = false;
}

void GlobalFunctions::VolumeSlider(int channel) {
  const Slider& slider = *optionSliders[channel];
  if (blockVolumeChange) {
    blockVolumeChange = false;
  } else {
    RememberedVolume(channel) = slider.value();
  }
  const bool off = slider.value() < slider.minValue + kOffMargin;
  OnOffSetting(channel) = off ? kOff : kOn;
  soundImages[channel]->sprite = soundSprites[off ? kOff : kOn];
  SetMixer(channel, off ? kOffDecibels : slider.value() + kSliderToDecibels);
}

void GlobalFunctions::ApplyAudioSettings() {
  const SerializationData& record = Record();
  for (int channel : {kMusic, kSounds}) {
    const float volume = channel == kMusic ? record.musicVolume : record.soundsVolume;
    SetMixer(channel, OnOffSetting(channel) == kOff ? kOffDecibels : volume + kSliderToDecibels);
  }
}

void GlobalFunctions::SetMixer(int channel, float decibels) {
  if (audioMixer) audioMixer->SetFloat(channel == kMusic ? kMusicParameter : kSoundsParameter, decibels);
}

int32_t& GlobalFunctions::OnOffSetting(int channel) {
  return channel == kMusic ? Record().musicOnOff : Record().soundsOnOff;
}

float& GlobalFunctions::RememberedVolume(int channel) { return channel == kMusic ? musicVolume : soundsVolume; }

// ---------------------------------------------------------------------------
// Advertising

AdRequest GlobalFunctions::Request() const {
  AdRequest request;
  request.nonPersonalised = adsType == kNonPersonalised;
  return request;
}

void GlobalFunctions::LoadAds(int type) {
  AdvertisingService* service = Services::Advertising();
  if (!service) return;
  adsType = type;
  RequestInterstitial();
  RequestBanner();
  HideBanner();
  rewarded = service;
  // Assigning, not adding: however often advertising is started again, one
  // watched video reports to one handler and pays once.
  rewarded->onRewarded = [this](int amount) { HandleRewardBasedVideoRewarded(amount); };
  rewarded->onRewardedClosed = [this] { HandleRewardBasedVideoClosed(); };
  RequestRewarded();
}

void GlobalFunctions::CheckAndLoadAds() {
  // Only LoadAds starts advertising, once the player's consent allows it; a
  // level that starts before then leaves it off. LoadAds also takes the
  // rewarded-video instance, so that is the mark of a started service.
  if (!rewarded) return;
  if (!interstitial) RequestInterstitial();
  if (!bannerView) {
    RequestBanner();
    HideBanner();
  }
}

void GlobalFunctions::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void GlobalFunctions::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void GlobalFunctions::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) {
    Record().adCounter = kAdCounterReset;
    interstitial->Show();
    return;
  }
  // The counter stays, so the next win or loss tries again.
  if (rewarded) RequestInterstitial();
}

bool GlobalFunctions::RewardedLoaded() {
  if (!rewarded) return false;
  if (rewarded->IsRewardedLoaded()) return true;
  RequestRewarded();
  return false;
}

void GlobalFunctions::ShowRewarded() {
  PlayButtonSound(kClickSound);
  if (rewarded) rewarded->ShowRewarded();
}

void GlobalFunctions::DestroyAll() {
  if (bannerView) bannerView->Destroy();
  if (interstitial) interstitial->Destroy();
}

void GlobalFunctions::RequestInterstitial() {
  AdvertisingService* service = Services::Advertising();
  if (!service) return;
  interstitial = std::make_unique<InterstitialAd>(*service, Config::GetString(kInterstitialIdKey));
  interstitial->LoadAd(Request());
}

void GlobalFunctions::RequestBanner() {
  AdvertisingService* service = Services::Advertising();
  if (!service) return;
  bannerView = std::make_unique<BannerView>(*service, Config::GetString(kBannerIdKey));
  bannerView->LoadAd(Request());
}

void GlobalFunctions::RequestRewarded() { rewarded->LoadRewarded(Config::GetString(kRewardedIdKey), Request()); }

void GlobalFunctions::HandleRewardBasedVideoRewarded(int /*amount*/) { rewardsToPay_.fetch_add(1); }

void GlobalFunctions::HandleRewardBasedVideoClosed() { rewardedClosed_.store(true); }

void GlobalFunctions::PayRewards() {
  // The game pays its own fixed reward, whatever amount the service reports.
  for (int due = rewardsToPay_.exchange(0); due > 0; --due) SetGoldText(kRewardGold);
  if (rewardedClosed_.exchange(false)) RequestRewarded();
}

}  // namespace hh
