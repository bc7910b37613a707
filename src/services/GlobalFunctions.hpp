#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/Sprite.hpp"

namespace hh {

class AdvertisingService;
class AudioClip;
class AudioMixer;
class AudioSource;
class BannerView;
class GameObject;
class Image;
class InterstitialAd;
class MenuPanels;
class RectTransform;
class Slider;
class Text;
struct AdRequest;

// The one object that lives through every scene: it changes and shows the
// gold, plays the interface sounds, sends analytics events, owns the options
// panel with the audio settings and drives advertising under the player's
// consent. It keeps nothing of a scene but what the scene hands over.
//
// Fields marked "template" are set where the object is assembled
// (GlobalFunctionsPrefab) and never by this code.
class GlobalFunctions : public Component {
 public:
  static constexpr const char* kTag = "GlobalFunctions";

  // Interface sounds by number.
  static constexpr int kClickSound = 0;     // buttons, panels opening and closing
  static constexpr int kPurchaseSound = 1;  // a helicopter bought
  static constexpr int kHookSound = 2;      // the hook catches or lets go of a load
  static constexpr int kCrashSound = 3;     // the helicopter crashes
  static constexpr int kStarSound = 4;      // a star lands on the win panel
  static constexpr int kSoundCount = 5;

  // The gold-change overlay.
  static constexpr const char* kGoldRoutine = "GoldAnimation";
  static constexpr const char* kHideTrigger = "hide";
  static constexpr float kChangeShowDelay = 0.5f;
  static constexpr Vec2 kOldGoldLanding{-160.0f, 4.0f};
  static constexpr float kOldGoldSlidePerFrame = 0.5f;
  static constexpr float kOverlayLinger = 0.5f;  // the "hide" animation's length

  // Options panel, by position in the template's hierarchy order.
  static constexpr int kTitleText = 0;
  static constexpr int kMusicText = 1;
  static constexpr int kSoundsText = 2;
  static constexpr int kPrivacyText = 3;
  static constexpr int kAdsSettingsText = 4;
  static constexpr int kCloseButton = 0;
  static constexpr int kMusicButton = 1;
  static constexpr int kSoundsButton = 2;
  static constexpr int kPrivacyButton = 3;
  static constexpr int kAdsSettingsButton = 4;
  static constexpr int kMusicIconImage = 6;
  static constexpr int kSoundsIconImage = 8;
  static constexpr int kFrameRect = 1;
  static constexpr Vec2 kFrameWithoutAdsSettings{480.0f, 610.0f};
  static constexpr int kMusic = 0;  // channel index of optionSliders, soundImages
  static constexpr int kSounds = 1;
  static constexpr int kOn = 0;  // soundSprites index, and the record's on/off value
  static constexpr int kOff = 1;
  static constexpr float kOffSliderValue = 0.0f;  // where an off channel's slider opens
  // Audio levels: a slider value v plays at v - 80 dB; off is -80 dB.
  static constexpr float kSliderToDecibels = -80.0f;
  static constexpr float kOffDecibels = -80.0f;
  // A slider this close to its minimum counts as switched off.
  static constexpr float kOffMargin = 0.1f;
  // Switching on with no remembered volume worth the name starts this far above the minimum.
  static constexpr float kSwitchOnRaise = 10.0f;
  static constexpr float kLowestRememberedVolume = 1.0f;
  static constexpr const char* kMusicParameter = "musicVolume";
  static constexpr const char* kSoundsParameter = "soundsVolume";

  // Advertising.
  static constexpr int kRewardGold = 1000;
  static constexpr int kPersonalised = 0;  // adsType
  static constexpr int kNonPersonalised = 1;
  static constexpr int kAdCounterReset = 0;
  // Consent statuses under which the player chose an advertising type.
  static constexpr int kStatusPersonalised = 3;
  static constexpr int kStatusNonPersonalised = 4;
  static constexpr const char* kAppIdKey = "adsAppId";
  static constexpr const char* kBannerIdKey = "adsBannerId";
  static constexpr const char* kInterstitialIdKey = "adsInterstitialId";
  static constexpr const char* kRewardedIdKey = "adsRewardedId";
  static constexpr const char* kPrivacyPolicyKey = "privacyPolicyUrl";

  // Advertising objects: none until advertising is started.
  std::unique_ptr<InterstitialAd> interstitial;
  std::unique_ptr<BannerView> bannerView;
  AdvertisingService* rewarded = nullptr;  // the service's one rewarded-video instance
  int adsType = kPersonalised;             // the "npa" value of every request

  AudioSource* uiSound = nullptr;                                // template
  std::array<std::shared_ptr<AudioClip>, kSoundCount> uiSounds;  // template
  Prefab newGoldPanelPrefab;                                     // template
  Ref<GameObject> newGoldPanel;
  Ref<Text> goldText;  // the scene's gold display
  int newGold = 0;     // what the overlay still has to count off
  Ref<RectTransform> mainCanvas;

  Prefab optionsPanelPrefab;  // template
  Ref<GameObject> optionsPanel;
  std::array<Ref<Slider>, 2> optionSliders;
  std::array<Ref<Image>, 2> soundImages;
  std::array<Sprite, 2> soundSprites;  // template: on, off
  bool blockVolumeChange = false;
  float musicVolume = 0.0f;  // remembered while the panel is open
  float soundsVolume = 0.0f;
  AudioMixer* audioMixer = nullptr;   // template
  MenuPanels* menuManager = nullptr;  // the menu's controller while the menu is the scene

  // Out of line: the advertising objects are only declared here.
  GlobalFunctions();
  ~GlobalFunctions() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  const MethodTable* Methods() const override;

  // Each scene's controller hands over its interface at its start; the level passes no menu.
  GlobalFunctions* InitializeGlobalFunctionsObject(RectTransform* mCanvas, Text* gText, MenuPanels* mManager);

  // Sets the mixer to what the options panel shows for the saved settings: a
  // channel switched off is silent whatever its saved volume. Each scene's
  // controller calls it at its start, so a level entered straight away
  // sounds as the menu would have left it.
  void ApplyAudioSettings();

  // Every change of gold: shows the new total, saves at once and counts the change off.
  void SetGoldText(int addGold);
  // gold + add, held at the ends of a 32-bit count instead of wrapping.
  static int SaturatedGold(int gold, int add);
  void StopGoldAnimation();
  void PlayButtonSound(int soundNumber);
  // The event carries one parameter named like the event; parameterName is not read.
  void SendAnalyticsMessage(const std::string& name, const std::string& parameterName,
                            const std::string& parameterValue);
  void PrivacyPolicyButton();

  // Options panel.
  void InstantiateOptionsPanel();
  void DestroyOptionsPanel();
  // The scenes' back key, at its place in their order: closes the panel as the
  // close button does. False, doing nothing, when no panel is open.
  bool HandleBackKey();
  void MusicOnOffButton();
  void SoundsOnOffButton();
  void MusicSlider();
  void SoundsSlider();

  // Advertising.
  void LoadAds(int type);
  void CheckAndLoadAds();
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  bool RewardedLoaded();
  void ShowRewarded();
  void DestroyAll();
  void RequestInterstitial();
  void RequestBanner();
  void RequestRewarded();
  // The service's reports. They may arrive off the main loop on a real
  // service, so they only note what happened; Update acts on it.
  void HandleRewardBasedVideoRewarded(int amount);
  void HandleRewardBasedVideoClosed();

  // The overlay's counting step for what is left to count.
  static int GoldStep(int remaining);

 private:
  Routine GoldAnimation();
  void PlaceOverGoldText(RectTransform& overlay) const;
  void ShowGold(int total);
  void OnOffButton(int channel);
  void VolumeSlider(int channel);
  void SetMixer(int channel, float decibels);
  static int32_t& OnOffSetting(int channel);
  float& RememberedVolume(int channel);
  void BindOptionsPanel(GameObject& panel);
  AdRequest Request() const;
  void PayRewards();

  // Set from the service's reports, read by Update.
  std::atomic<int> rewardsToPay_{0};
  std::atomic<bool> rewardedClosed_{false};
};

}  // namespace hh
