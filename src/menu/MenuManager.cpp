/*
 * Runs the main menu: its column of buttons, the level strip, the language choice, the start-up
 * prompts and the panels. Awake settles the language, Start connects the shared GlobalFunctions
 * object, opens the prompts and fills the strip, and Update hands the back key to one handler.
 * Prefab panels are built on mainCanvas by OpenPanel and kept in a Ref member, so a set Ref means
 * that the panel is up. Choices go into SerializationData::currentData and are read back from
 * there; Serializer::SaveData is called when a level is selected, when the exit question opens and
 * when ads are refused.
 */
#include "MenuManager.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "garage/HelicopterManager.hpp"
#include "menu/FontFit.hpp"
#include "menu/MenuCamera.hpp"
#include "menu/PanelParts.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Config.hpp"
#include "platform/device/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScreenMetrics.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Ui.hpp"
#include "services/GlobalFunctions.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"
#include "text/Item.hpp"

namespace hh {

namespace {

constexpr float kNormalTimeScale = 1.0f;
constexpr const char* kShowParameter = "show";
constexpr int kDaysInYear = 365;
constexpr int kNewYearDays = 4;  // how long a streak across the new year still counts

// The menu column: its texts and the language flag.
constexpr int kColumnTexts[] = {0, 1, 2, 3, 4, 6};  // start, options, language, more games, about, exit
constexpr int kColumnFlagImage = 6;

// Level buttons: images 4, 5, 6 are stars 1, 2, 3; images 1..6 are the decorations.
constexpr int kFirstStarImage = 3;  // image of star k is kFirstStarImage + k
constexpr int kFirstDecoration = 1;
constexpr int kLastDecoration = 6;
constexpr int kWonFaceImage = 2;

// Language panel: buttons 0..11 the languages, 12 the translation help.
constexpr int kTranslationHelpButton = 12;
constexpr int kFirstAdsInfoText = 1;  // the advertising choice's three paragraphs, after its title

// Daily reward panel.
constexpr int kDayTitleText = 0;
constexpr const char* kTakeGoldButton = "TakeGoldButton";
constexpr int kDayTexts[] = {1, 3, 5};
constexpr int kDayFrameRect = 1;
constexpr int kDayBlockRects[] = {4, 8, 12};
constexpr Vec2 kBanglaDayFrame{900.0f, 370.0f};
constexpr Vec2 kBanglaDayBlock{260.0f, 200.0f};
constexpr Vec2 kBanglaDayBlockAt[] = {{-280.0f, 150.0f}, {0.0f, 150.0f}, {280.0f, 150.0f}};

// Rating prompt.
constexpr int kNeverButton = 0;
constexpr int kLaterButton = 1;
constexpr int kRateOkButton = 2;
constexpr int kRateTexts = 4;  // rateinfo, never, later, ok
constexpr int kRateFrameRect = 1;
constexpr int kRateButtonRects[] = {9, 11, 13};
constexpr Vec2 kBanglaRateFrame{1080.0f, 450.0f};
constexpr Vec2 kBanglaRateButton{190.0f, 80.0f};
constexpr Vec2 kGermanRateFrame{760.0f, 450.0f};
constexpr Vec2 kRussianRateFrame{660.0f, 450.0f};

// Consent question.
constexpr int kYesButton = 0;
constexpr int kNoButton = 1;

// Advertising choice.
constexpr int kPersonalisedButton = 0;
constexpr int kNonPersonalisedButton = 1;
constexpr int kNoAdsButton = 2;
constexpr int kMoreInfoButton = 3;
constexpr int kSelectAdsCloseButton = 4;

// More gold.
constexpr int kWatchStatusText = 1;
constexpr int kLikeStatusText = 3;
constexpr int kWatchButton = 0;
constexpr int kLikeButton = 1;
constexpr int kMoreGoldCloseButton = 2;
constexpr int kWatchIconImage = 4;
constexpr int kLikeIconImage = 6;
constexpr int kMoreGoldFrameRect = 1;
constexpr Vec2 kBanglaMoreGoldFrame{580.0f, 480.0f};
constexpr Vec2 kGermanMoreGoldFrame{900.0f, 480.0f};
constexpr Vec2 kRussianMoreGoldFrame{600.0f, 480.0f};

// Exit panel.
constexpr int kExitYesButton = 0;
constexpr int kExitNoButton = 1;
constexpr int kOtherGameButton = 2;
constexpr int kOtherGameTitleText = 4;
constexpr int kOtherGameImage = 6;
constexpr float kLastIndexMargin = 0.1f;  // keeps the draw below the list's length

// The save notice's lines: the language files have no words for these, so the
// notice says them in English under the player's own "ok".
const char* NoticeLine(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::loadFailedRecoveredFromBackup:
      return "Your last save could not be read, so the game went back to the save before it.";
    case SaveNotice::loadFailedFresh:
      return "Your save could not be read, so the game starts a new one.";
    case SaveNotice::saveFailed:
      return "Your progress could not be saved. It is kept until the game closes.";
    case SaveNotice::cannotOpen:
      return "Your save could not be opened. The game plays without saving, so that it stays as it is.";
    case SaveNotice::none:
      break;
  }
  return "";
}

// The language sizes were made for wide screens; on a narrower one (4:3) a
// frame keeps a margin to the screen's edges rather than leaving the screen.
constexpr float kScreenMargin = 16.0f;

void SetSize(PanelParts& parts, int rect, Vec2 size) {
  // Only the width is limited: on a canvas 1000 units wide the room is 968, so a frame of 1080 by
  // 450 becomes 968 by 450.
  const float room = ScreenMetrics::Current().canvasSize().x - 2.0f * kScreenMargin;
  parts.Get<RectTransform>(rect).sizeDelta = {std::min(size.x, room), size.y};
}

// A size for languages 10, 9 and 7 where a panel has one; zero keeps the template's.
Vec2 LanguageSize(int language, Vec2 bangla, Vec2 german, Vec2 russian) {
  switch (language) {
    case MenuManager::kBangla:
      return bangla;
    case MenuManager::kGerman:
      return german;
    case MenuManager::kRussian:
      return russian;
    default:
      return {};
  }
}

}  // namespace

const MethodTable* MenuManager::Methods() const {
  // These two can be called by name; a renamed method needs its string changed here and at the
  // caller together. The table is built on the first call and shared by all instances.
  static const MethodTable table = MethodTable("MenuManager")
                                       .Method("StartFunctions", &MenuManager::StartFunctions)
                                       .Method("InstantiateExitPanel", &MenuManager::InstantiateExitPanel);
  return &table;
}

// --- Creation and start -------------------------------------------------------

void MenuManager::Awake() {
  languageNumber = SerializationData::currentData->language;
  // Only 1..kLanguageCount has a language file. Any other number in the record skips the load,
  // which would index kLanguageFiles out of range.
  if (languageNumber >= 1 && languageNumber <= kLanguageCount)
    SetLanguage(languageNumber);
  else
    AfterLanguageChange();  // the column reads in the table's English behind the language panel
}

void MenuManager::Start() {
  GameObject* services = gameObject().runtime().FindWithTag(GlobalFunctions::kTag);
  // Comes first: the prompts, the gold and the ads use globalFunctions without a null check, and
  // until it is set PlayClick makes no sound.
  globalFunctions = services->GetComponent<GlobalFunctions>();
  globalFunctions->InitializeGlobalFunctionsObject(mainCanvas.get(), goldText.get(), this);

  const SerializationData& record = *SerializationData::currentData;
  globalFunctions->ApplyAudioSettings();
  Device::KeepScreenAwake(true);
  Time::SetTimeScale(kNormalTimeScale);

  // Without a language the prompts and the save notice would come up before the player has chosen
  // words for them, so both wait for DestroyLanguagePanel.
  if (languageNumber != kNoLanguage) {
    StartFunctions();
    // On top of the prompts: the player reads why the progress looks as it does first.
    if (Serializer::pendingNotice() != SaveNotice::none) InstantiateSaveNoticePanel();
  } else {
    InstantiateLanguagePanel();
  }
  if (goldText) goldText->text = std::to_string(record.gold);
  FillLevelsPanel();
}

void MenuManager::Update() {
  if (Input::GetKeyDown(Key::Back)) HandleBackKey();
}

// --- Languages ------------------------------------------------------------------

void MenuManager::SetLanguage(int number) {
  // The record is written first because AfterLanguageChange reads the number back from it, and the
  // panel goes last so that prompts opened by its closing already have the new words. Language 1
  // uses kLanguageFiles[0].
  SerializationData::currentData->language = number;
  pathPart = kLanguageFiles[number - 1];
  LoadJson();
  DestroyLanguagePanel();
}

void MenuManager::LoadJson() {
  Item::LoadJson(pathPart);
  AfterLanguageChange();
}

void MenuManager::AfterLanguageChange() {
  // Refreshes the texts that stay on screen. Panels such as the exit question copy theirs from
  // Item when they open, so one already open keeps its old words.
  languageNumber = SerializationData::currentData->language;
  if (leftPanel) {
    PanelParts column(*leftPanel);
    const std::string* texts[] = {&Item::startgame, &Item::options, &Item::language,
                                  &Item::moregames, &Item::about,   &Item::exit};
    for (size_t i = 0; i < std::size(kColumnTexts); ++i)
      if (Text* t = column.Find<Text>(kColumnTexts[i])) t->text = *texts[i];
    if (Image* flag = column.Find<Image>(kColumnFlagImage)) {
      // With no language chosen there is no sprite to index, so the flag is hidden; a later choice
      // sets the sprite and shows it again.
      const bool chosen = languageNumber >= 1 && languageNumber <= kLanguageCount;
      if (chosen) flag->sprite = languageSprites[languageNumber - 1];
      flag->SetEnabled(chosen);
    }
  }
  if (helicopersGarageButton)
    if (Text* t = helicopersGarageButton->GetComponentInChildren<Text>(true)) t->text = Item::helicoptersgarage;
  if (progressText) progressText->text = Item::gameprogress;
  if (helicopterManager) helicopterManager->AfterLanguageChange();
}

void MenuManager::InstantiateLanguagePanel() {
  // The first, automatic opening at the first start is silent.
  if (SerializationData::currentData->language != kNoLanguage) PlayClick();
  GameObject* panel = OpenPanel(languagePanelPrefab, languagePanel);
  if (!panel) return;
  PanelParts parts(*panel);
  std::vector<Text*> names;
  for (int i = 0; i < kLanguageCount; ++i) {
    Button& button = parts.Get<Button>(i);
    // i is captured by value: buttons count from 0 and languages from 1, so button 9 chooses
    // language 10.
    button.onClick.AddListener([this, i] { SetLanguage(i + 1); });
    names.push_back(button.gameObject().GetComponentInChildren<Text>(true));
  }
  FontFit::SameSize(names);
  parts.Get<Button>(kTranslationHelpButton).onClick.AddListener([this] { InstantiateTranslationHelpPanel(); });
}

void MenuManager::DestroyLanguagePanel() {
  // A handler run at the menu's creation finds no panel.
  if (!languagePanel) return;
  PlayClick();
  // lastDay2 stays kNoDay as long as no daily reward was taken, as at the first start, where Start
  // held the prompts back. Once a reward was claimed, changing the language opens no prompts.
  if (SerializationData::currentData->lastDay2 == SerializationData::kNoDay) StartFunctions();
  // Destroyed directly, since ClosePanel would play a second click.
  Destroy(languagePanel.get());
  languagePanel = nullptr;
  // A notice kept back by the first start's language choice.
  if (Serializer::pendingNotice() != SaveNotice::none) InstantiateSaveNoticePanel();
}

void MenuManager::InstantiateTranslationHelpPanel() {
  PlayClick();
  GameObject* panel = OpenPanel(translationHelpPanelPrefab, translationHelpPanel);
  if (!panel) return;
  PanelParts(*panel).Get<Button>(0).onClick.AddListener([this] { DestroyTranslationHelpPanel(); });
}

void MenuManager::DestroyTranslationHelpPanel() { ClosePanel(translationHelpPanel); }

// --- The prompts ------------------------------------------------------------------

int MenuManager::RewardDay(int today, int lastDay1, int lastDay2) {
  // Chooses the daily reward from the days of the year of the last two claims. With claims on days
  // 98 and 99, day 100 gives 3; with 50 and 99 it gives 2; with 50 and 80 it gives 1; and a last
  // claim on day 100 itself gives none. The test for 3 stands first, because an unbroken run also
  // passes the test for 2.
  if (lastDay2 == today) return kNoReward;
  const int sinceFirst = today - lastDay1;
  const int sinceLast = today - lastDay2;
  // On day 1, a last claim on day 365 differs by -364, which is 1 - 365, and counts as yesterday.
  // After a leap year it was day 366 and differs by -365. One day further back, 1 - 364 is -363,
  // or 2 - 365, and passes the test for 3.
  const bool earlyInYear = today <= kNewYearDays;
  // Across the new year the differences come out a year too low (a leap year one day more).
  if (sinceFirst == 2 || (earlyInYear && (sinceFirst == 2 - kDaysInYear || sinceFirst == 1 - kDaysInYear))) return 3;
  if (sinceLast == 1 || (earlyInYear && (sinceLast == 1 - kDaysInYear || sinceLast == -kDaysInYear))) return 2;
  return 1;
}

void MenuManager::StartFunctions() {
  SerializationData& record = *SerializationData::currentData;
  // Opens whatever the record calls for; several prompts may be up at once. It may run more than
  // once in a scene, and OpenPanel then replaces a prompt that is still open.
  const int day = RewardDay(Device::DayOfYear(), record.lastDay1, record.lastDay2);
  if (day != kNoReward) InstantiateRegularPlayPanel(day);

  // Never and Ok clear rateRemind, which no method here sets again, while Later clears only
  // rateRemindOn. The prompt then stays away until a start whose remainder is kRateArmRemainder
  // sets that flag again.
  if (record.gameStarts % kRateCycle == kRateShowRemainder && record.rateRemind && record.rateRemindOn)
    InstantiateRatePanel();
  if (record.gameStarts % kRateCycle == kRateArmRemainder) record.rateRemindOn = true;

  // An undetermined status asks the consent question first. kStatusNoTypeChosen means that it was
  // answered with yes, or that ads were refused, so only the kind of ads is asked.
  if (record.statusEEA == kStatusUndetermined)
    InstantiateEEAAreaPanel();
  else if (record.statusEEA == kStatusNoTypeChosen)
    InstantiateSelectAdsPanel();
}

// --- Back key -----------------------------------------------------------------------

void MenuManager::HandleBackKey() {
  const SerializationData& record = *SerializationData::currentData;
  // One press closes one thing, and the first match wins: the no-money and buy panels come before
  // the garage, so the key leaves them first. While no daily reward was ever claimed, the
  // advertising choice does not react and the key goes on to the branches below. With no match the
  // exit question opens, except before a language is chosen, when the press does nothing.
  if (saveNoticePanel) {
    DestroySaveNoticePanel();
  } else if (helicopterManager && helicopterManager->noMoneyPanel) {
    helicopterManager->DestroyNoMoneyPanel();
  } else if (helicopterManager && helicopterManager->buyPanel) {
    helicopterManager->DestroyBuyPanel();
  } else if (moreGoldPanel) {
    DestroyMoreGoldPanel();
  } else if (garageOpen) {
    CloseHelicoptersGarage();
  } else if (selectAdsPanel && record.lastDay2 != SerializationData::kNoDay) {
    DestroySelectAdsPanel();
  } else if (globalFunctions && globalFunctions->optionsPanel) {
    globalFunctions->DestroyOptionsPanel();
  } else if (aboutPanel) {
    DestroyAboutPanel();
  } else if (translationHelpPanel) {
    DestroyTranslationHelpPanel();
  } else if (levelsPanel && levelsPanel->activeSelf()) {
    CloseLevelsPanel();
  } else if (exitPanel) {
    DestroyExitPanel();
  } else if (record.language != kNoLanguage) {
    InstantiateExitPanel();
  }
}

// --- Main menu buttons ----------------------------------------------------------------

void MenuManager::OpenLevelsPanel() {
  PlayClick();
  // The strip is only shown and hidden; Start filled it once, so its buttons and stars stay as
  // they were then.
  if (levelsPanel) levelsPanel->SetActive(true);
}

void MenuManager::CloseLevelsPanel() {
  PlayClick();
  if (levelsPanel) levelsPanel->SetActive(false);
}

void MenuManager::OpenHelicoptersGarage() {
  PlayClick();
  if (menuCamera) {
    // The opposite zoom must stop first: with both running, one would shrink the size each frame
    // as much as the other grows it, and neither would end.
    menuCamera->StopCoroutine(kZoomOut);
    menuCamera->StartCoroutine(kZoomIn);
  }
  if (helicopersGarageButton) helicopersGarageButton->SetActive(false);
  if (socialButton) socialButton->SetActive(false);
  if (leftPanel)
    if (Animator* a = leftPanel->GetComponent<Animator>()) a->SetBool(kShowParameter, false);
  if (helicopterManager) helicopterManager->OpenHelicoptersGarage();
  // HandleBackKey reads this flag to know that the garage is what the key should close.
  garageOpen = true;
}

void MenuManager::CloseHelicoptersGarage() {
  // Mirrors OpenHelicoptersGarage: whatever is hidden or switched there must be restored here. It
  // plays no click of its own.
  if (menuCamera) {
    menuCamera->StopCoroutine(kZoomIn);
    menuCamera->StartCoroutine(kZoomOut);
  }
  if (helicopersGarageButton) helicopersGarageButton->SetActive(true);
  if (socialButton) socialButton->SetActive(true);
  if (leftPanel)
    if (Animator* a = leftPanel->GetComponent<Animator>()) a->SetBool(kShowParameter, true);
  if (helicopterManager) helicopterManager->CloseHelicoptersGarage();
  garageOpen = false;
}

void MenuManager::InstantiateOptionsPanel() { globalFunctions->InstantiateOptionsPanel(); }

void MenuManager::MoreGamesButton() {
  PlayClick();
  Device::OpenURL(Config::GetString(kPublisherPageKey));
}

void MenuManager::FacebookButton() {
  PlayClick();
  Device::OpenURL(Config::GetString(kSocialPageKey));
}

// --- Level strip --------------------------------------------------------------------------

void MenuManager::FillLevelsPanel() {
  if (!levelsPanel) return;
  const SerializationData& record = *SerializationData::currentData;
  // Among the panel's buttons the level buttons come first, in level order.
  const std::vector<Button*> buttons = levelsPanel->GetComponentsInChildren<Button>(true);
  // next is the level after the last won one seen so far, so one unwon level beyond it opens. With
  // levels 0 and 1 won, next is 2 when the loop gets there: level 2 is open, level 3 is locked.
  // Without a win next stays 0, which opens level 0 and leaves the strip where it is. A won level
  // is open in any case, even after a gap.
  int next = 0;
  int stars = 0;
  for (int i = 0; i < kLevelCount; ++i) {
    // With fewer buttons than levels the rest stay null and are skipped, and their stars are not
    // counted.
    Button* button = i < static_cast<int>(buttons.size()) ? buttons[i] : nullptr;
    levelButtons[i] = button;
    if (!button) continue;
    const int won = record.levels[i];
    ShowLevelButton(*button, i, won, won >= 1 || i == next);
    if (won >= 1) next = i + 1;
    stars += won;
  }
  if (progressText) progressText->text = Item::gameprogress;
  if (progressValueText) progressValueText->text = ProgressValue(stars);
  // Centres the last won level, not the one to play next.
  if (next >= 1) CentreStripOn(next - 1);
}

std::string MenuManager::ProgressValue(int stars) {
  // Full stars in one level are worth one percent: with 100 levels and a kMaxStars of 3, 200 stars
  // give 66.67, and the cast cuts that to 66%.
  return std::to_string(static_cast<int>(static_cast<float>(stars) / kMaxStars)) + "%";
}

void MenuManager::ShowLevelButton(Button& button, int /*level*/, int stars, bool open) {
  // Parts are only hidden here, never shown again, so the method expects a button fresh from the
  // scene, with its stars and face visible.
  PanelParts parts(button.gameObject());
  if (!open) {
    button.interactable = false;
    if (Text* label = parts.Find<Text>(0)) label->gameObject().SetActive(false);
    for (int k = kFirstDecoration; k <= kLastDecoration; ++k)
      if (Image* image = parts.Find<Image>(k)) image->gameObject().SetActive(false);
    return;
  }
  // An open level that was never won shows no stars, nor the won face.
  if (stars < 1)
    if (Image* wonFace = parts.Find<Image>(kWonFaceImage)) wonFace->gameObject().SetActive(false);
  // With 2 stars only k = 3 is hidden, which is image 6; with none, images 4 to 6 go.
  for (int k = 1; k <= kMaxStars; ++k)
    if (k > stars)
      if (Image* star = parts.Find<Image>(kFirstStarImage + k)) star->gameObject().SetActive(false);
}

// Centres the button of a level on the screen. The strip moves in canvas units,
// so half the screen is taken in canvas units too, whatever the window's pixels.
void MenuManager::CentreStripOn(int level) {
  RectTransform* strip = PanelParts(*levelsPanel).Find<RectTransform>(1);
  if (!strip || !levelButtons[level]) return;
  const float halfScreen = ScreenMetrics::Current().canvasSize().x * 0.5f;
  const float buttonX = RectTransform::Of(levelButtons[level]->gameObject()).anchoredPosition.x;
  // On a canvas 1280 units wide with the button at x 900, the strip moves to 640 - 900 = -260. The
  // position is set outright, so a repeated call does not add up.
  strip->anchoredPosition = {halfScreen - buttonX, 0.0f};
}

void MenuManager::SelectLevel(int level) {
  PlayClick();
  // The file keeps the level played before: the new one is written with the next save.
  Serializer::SaveData();
  globalFunctions->StopGoldAnimation();
  SerializationData::currentData->currentLevel = level;
  SceneManager::LoadScene(SceneNames::kLoading);
}

// --- Daily reward ---------------------------------------------------------------------------

void MenuManager::InstantiateRegularPlayPanel(int day) {
  GameObject* panel = OpenPanel(regularPlayPanelPrefab, regularPlayPanel);
  if (!panel) return;
  PanelParts parts(*panel);
  parts.Get<Text>(kDayTitleText).text = Item::takegold;
  const std::string* dayNames[] = {&Item::day1, &Item::day2, &Item::day3};
  for (int d = 0; d < 3; ++d) {
    parts.Get<Text>(kDayTexts[d]).text = *dayNames[d];
    Button& button = parts.Get<Button>(d);
    if (d + 1 == day) {
      button.onClick.AddListener([this] { DayRegularButton(); });
      button.gameObject().name = kTakeGoldButton;  // scripts claim whichever day it is by this name
    } else
      button.interactable = false;
  }
  // day must be 1 to 3; StartFunctions has ruled out kNoReward before the call. The amount is kept
  // until DayRegularButton pays it.
  regularPlayReward = kDayRewards[day - 1];
  if (SerializationData::currentData->language == kBangla) ShowDayRewardLayout(*panel);
}

void MenuManager::ShowDayRewardLayout(GameObject& panel) {
  PanelParts parts(panel);
  SetSize(parts, kDayFrameRect, kBanglaDayFrame);
  for (int d = 0; d < 3; ++d) {
    RectTransform& block = parts.Get<RectTransform>(kDayBlockRects[d]);
    // Blocks 260 wide set 280 apart leave a gap of 20 between them.
    block.sizeDelta = kBanglaDayBlock;
    block.anchoredPosition = kBanglaDayBlockAt[d];
  }
}

void MenuManager::DayRegularButton() {
  ClosePanel(regularPlayPanel);
  SerializationData& record = *SerializationData::currentData;
  // The old last claim moves up before it is overwritten: after claims on 98 and 99, a claim on
  // day 100 leaves 99 and 100, so day 101 again gives reward 3.
  record.lastDay1 = record.lastDay2;
  record.lastDay2 = Device::DayOfYear();
  globalFunctions->SetGoldText(regularPlayReward);
}

// --- Rating prompt ----------------------------------------------------------------------------

void MenuManager::InstantiateRatePanel() {
  GameObject* panel = OpenPanel(ratePanelPrefab, ratePanel);
  if (!panel) return;
  PanelParts parts(*panel);
  parts.Get<Button>(kNeverButton).onClick.AddListener([this] { NeverRemindRateButton(); });
  parts.Get<Button>(kLaterButton).onClick.AddListener([this] { LaterRemindRateButton(); });
  parts.Get<Button>(kRateOkButton).onClick.AddListener([this] { OkRateButton(); });
  const std::string* texts[kRateTexts] = {&Item::rateinfo, &Item::never, &Item::later, &Item::ok};
  for (int t = 0; t < kRateTexts; ++t) parts.Get<Text>(t).text = *texts[t];

  const int language = SerializationData::currentData->language;
  const Vec2 frame = LanguageSize(language, kBanglaRateFrame, kGermanRateFrame, kRussianRateFrame);
  if (frame.x > 0.0f) SetSize(parts, kRateFrameRect, frame);
  if (language == kBangla)
    for (int rect : kRateButtonRects) SetSize(parts, rect, kBanglaRateButton);
}

void MenuManager::NeverRemindRateButton() {
  SerializationData::currentData->rateRemind = false;
  ClosePanel(ratePanel);
}

void MenuManager::LaterRemindRateButton() {
  SerializationData::currentData->rateRemindOn = false;
  ClosePanel(ratePanel);
}

void MenuManager::OkRateButton() {
  PlayClick();
  Device::OpenURL(Config::GetString(kStorePageKey));
  SerializationData::currentData->rateRemind = false;
  // Closed by hand, as ClosePanel would play the click a second time.
  Destroy(ratePanel.get());
  ratePanel = nullptr;
}

// --- Consent question -----------------------------------------------------------------------------

void MenuManager::InstantiateEEAAreaPanel() {
  GameObject* panel = OpenPanel(eeaAreaPanelPrefab, eeaAreaPanel);
  if (!panel) return;
  PanelParts parts(*panel);
  parts.Get<Button>(kYesButton).onClick.AddListener([this] { YesEEAButton(); });
  parts.Get<Button>(kNoButton).onClick.AddListener([this] { NoEEAButton(); });
  const std::string* texts[] = {&Item::eeaquestion, &Item::eeainfo, &Item::yes, &Item::no};
  for (int t = 0; t < 4; ++t) parts.Get<Text>(t).text = *texts[t];
}

void MenuManager::YesEEAButton() {
  ClosePanel(eeaAreaPanel);
  // Stored before the choice opens: InstantiateSelectAdsPanel reads the status to decide whether
  // its close button is shown, and the next StartFunctions goes straight to the choice.
  SerializationData::currentData->statusEEA = kStatusNoTypeChosen;
  InstantiateSelectAdsPanel();
}

void MenuManager::NoEEAButton() {
  ClosePanel(eeaAreaPanel);
  // This answer needs no choice of type, so personalised ads load at once.
  SerializationData::currentData->statusEEA = kStatusOutside;
  globalFunctions->LoadAds(GlobalFunctions::kPersonalised);
}

// --- Advertising choice ----------------------------------------------------------------------------

void MenuManager::InstantiateSelectAdsPanel() {
  GameObject* panel = OpenPanel(selectAdsPanelPrefab, selectAdsPanel);
  if (!panel) return;
  PanelParts parts(*panel);
  parts.Get<Button>(kPersonalisedButton).onClick.AddListener([this] { PersonalizedAdsButton(); });
  parts.Get<Button>(kNonPersonalisedButton).onClick.AddListener([this] { NonpersonalizedAdsButton(); });
  parts.Get<Button>(kNoAdsButton).onClick.AddListener([this] { NoAdsButton(); });
  parts.Get<Button>(kMoreInfoButton).onClick.AddListener([this] { AdsMoreInfoButton(); });
  const std::string* texts[] = {&Item::selectadstype,   &Item::adsinfo1,           &Item::adsinfo2,
                                &Item::adsinfo3,        &Item::personalizedads,    &Item::nonpersonalizedads,
                                &Item::noads,           &Item::moreinfo};
  // The array follows the order of the texts in the panel, so index and entry must match; a ninth
  // entry needs a ninth text there.
  for (int t = 0; t < static_cast<int>(std::size(texts)); ++t) parts.Get<Text>(t).text = *texts[t];
  // Runs after the words are set, since the size that fits depends on them.
  FontFit::SameSize({&parts.Get<Text>(kFirstAdsInfoText), &parts.Get<Text>(kFirstAdsInfoText + 1),
                     &parts.Get<Text>(kFirstAdsInfoText + 2)});

  Button& close = parts.Get<Button>(kSelectAdsCloseButton);
  const int status = SerializationData::currentData->statusEEA;
  if (status == kStatusPersonalised || status == kStatusNonPersonalised) {
    // Reopened from the options: a choice was made before and may be kept.
    PlayClick();
    close.onClick.AddListener([this] { DestroySelectAdsPanel(); });
  } else {
    // A first choice cannot be dismissed.
    close.gameObject().SetActive(false);
  }
}

void MenuManager::PersonalizedAdsButton() {
  SerializationData::currentData->statusEEA = kStatusPersonalised;
  ClosePanel(selectAdsPanel);
  // The panel may have been reopened with a choice already in force, so DestroyAll runs before ads
  // of the new kind are loaded.
  globalFunctions->DestroyAll();
  globalFunctions->LoadAds(GlobalFunctions::kPersonalised);
}

void MenuManager::NonpersonalizedAdsButton() {
  SerializationData::currentData->statusEEA = kStatusNonPersonalised;
  ClosePanel(selectAdsPanel);
  globalFunctions->DestroyAll();
  globalFunctions->LoadAds(GlobalFunctions::kNonPersonalised);
}

// The game is not played without advertising: the next start asks again.
void MenuManager::NoAdsButton() {
  SerializationData::currentData->statusEEA = kStatusNoTypeChosen;
  // Saved here because ExitFromGameButton does not call SaveData.
  Serializer::SaveData();
  ExitFromGameButton();
}

void MenuManager::AdsMoreInfoButton() {
  PlayClick();
  Device::OpenURL(Config::GetString(kAdsPartnersKey));
}

void MenuManager::DestroySelectAdsPanel() { ClosePanel(selectAdsPanel); }

// --- More gold ------------------------------------------------------------------------------------

void MenuManager::InstantiateMoreGoldPanel() {
  PlayClick();
  GameObject* panel = OpenPanel(moreGoldPanelPrefab, moreGoldPanel);
  if (!panel) return;
  PanelParts parts(*panel);
  // Texts 0, 2 and 4 are the captions; 1 and 3 are status lines, which MarkRewardedTried and
  // MarkLiked fill.
  parts.Get<Text>(0).text = Item::boostyourgold;
  parts.Get<Text>(2).text = Item::watchads;
  parts.Get<Text>(4).text = Item::likeon;
  parts.Get<Button>(kWatchButton).onClick.AddListener([this] { ShowRewardedAd(); });
  parts.Get<Button>(kLikeButton).onClick.AddListener([this] { FbLikeButton(); });
  parts.Get<Button>(kMoreGoldCloseButton).onClick.AddListener([this] { DestroyMoreGoldPanel(); });

  const Vec2 frame = LanguageSize(SerializationData::currentData->language, kBanglaMoreGoldFrame,
                                  kGermanMoreGoldFrame, kRussianMoreGoldFrame);
  if (frame.x > 0.0f) SetSize(parts, kMoreGoldFrameRect, frame);

  // The panel is built anew from its prefab each time, so a reward already taken and a missing ad
  // have to be marked again at each opening.
  if (SerializationData::currentData->facebook) MarkLiked(*panel);
  if (!globalFunctions->RewardedLoaded()) MarkRewardedTried(*panel);
}

void MenuManager::MarkRewardedTried(GameObject& panel) {
  PanelParts parts(panel);
  parts.Get<Text>(kWatchStatusText).text = Item::tryagain;
  // Nothing here enables the button again: a new try needs the panel reopened while a rewarded ad
  // is loaded.
  parts.Get<Button>(kWatchButton).interactable = false;
  parts.Get<Image>(kWatchIconImage).gameObject().SetActive(false);
}

void MenuManager::MarkLiked(GameObject& panel) {
  PanelParts parts(panel);
  parts.Get<Button>(kLikeButton).interactable = false;
  parts.Get<Text>(kLikeStatusText).text = Item::done;
  parts.Get<Image>(kLikeIconImage).gameObject().SetActive(false);
}

void MenuManager::ShowRewardedAd() {
  globalFunctions->ShowRewarded();
  // Marked right after the request, so one opening of the panel gives one try.
  if (moreGoldPanel) MarkRewardedTried(*moreGoldPanel);
}

// The social page's reward is paid once per record.
void MenuManager::FbLikeButton() {
  PlayClick();
  Device::OpenURL(Config::GetString(kSocialPageKey));
  // The method does not test the flag itself: the button disabled by MarkLiked keeps the reward to
  // one, now and at later openings, where the flag is read.
  SerializationData::currentData->facebook = true;
  globalFunctions->SetGoldText(kLikeReward);
  if (moreGoldPanel) MarkLiked(*moreGoldPanel);
}

void MenuManager::DestroyMoreGoldPanel() { ClosePanel(moreGoldPanel); }

// --- Exit and about --------------------------------------------------------------------------------

void MenuManager::InstantiateExitPanel() {
  PlayClick();
  GameObject* panel = OpenPanel(exitPanelPrefab, exitPanel);
  if (!panel) return;
  PanelParts parts(*panel);
  parts.Get<Button>(kExitYesButton).onClick.AddListener([this] { ExitFromGameButton(); });
  parts.Get<Button>(kExitNoButton).onClick.AddListener([this] { DestroyExitPanel(); });
  parts.Get<Text>(0).text = Item::exitquestion;
  parts.Get<Text>(1).text = Item::yes;
  parts.Get<Text>(2).text = Item::no;
  parts.Get<Text>(3).text = Item::checkalso;

  const int pictures = static_cast<int>(anotherGameSprites.size());
  // With 3 pictures the draw runs from 0 to 2.9 and the cast gives 0, 1 or 2; index 3 is out of
  // reach, and 2 comes up slightly less often. With no pictures r is -1: the prefab's picture
  // stays, and AnotherGameButton makes only its click.
  const int r = pictures > 0 ? static_cast<int>(Random::Range(0.0f, pictures - kLastIndexMargin)) : -1;
  if (r >= 0) {
    parts.Get<Image>(kOtherGameImage).sprite = anotherGameSprites[r];
    // Pictures and titles are separate lists; a picture beyond kOtherGames keeps the prefab's
    // title, and its button opens nothing.
    if (r < static_cast<int>(kOtherGames.size())) parts.Get<Text>(kOtherGameTitleText).text = kOtherGames[r].title;
  }
  parts.Get<Button>(kOtherGameButton).onClick.AddListener([this, r] { AnotherGameButton(r); });
  // Saved as soon as the question opens, as ExitFromGameButton does not save.
  Serializer::SaveData();
}

void MenuManager::ExitFromGameButton() {
  PlayClick();
  globalFunctions->DestroyAll();
  Device::Quit();
}

void MenuManager::DestroyExitPanel() { ClosePanel(exitPanel); }

void MenuManager::AnotherGameButton(int index) {
  PlayClick();
  if (index < 0 || index >= static_cast<int>(kOtherGames.size())) return;
  Device::OpenURL(Config::GetString(kOtherGames[index].linkKey));
}

void MenuManager::InstantiateAboutPanel() {
  PlayClick();
  GameObject* panel = OpenPanel(aboutPanelPrefab, aboutPanel);
  if (!panel) return;
  PanelParts(*panel).Get<Button>(0).onClick.AddListener([this] { DestroyAboutPanel(); });
}

void MenuManager::DestroyAboutPanel() { ClosePanel(aboutPanel); }

// --- The save notice -----------------------------------------------------------------------------------

void MenuManager::InstantiateSaveNoticePanel() {
  const SaveNotice notice = Serializer::TakeNotice();
  if (notice == SaveNotice::none) return;
  GameObject* panel = OpenPanel(saveNoticePanelPrefab, saveNoticePanel);
  if (!panel) return;
  PanelParts parts(*panel);
  parts.Get<Text>(0).text = NoticeLine(notice);
  parts.Get<Text>(1).text = Item::ok;
  parts.Get<Button>(0).onClick.AddListener([this] { DestroySaveNoticePanel(); });
}

void MenuManager::DestroySaveNoticePanel() { ClosePanel(saveNoticePanel); }

// --- Panels -----------------------------------------------------------------------------------------------

GameObject* MenuManager::OpenPanel(const Prefab& prefab, Ref<GameObject>& field) {
  // Null means that nothing was opened; callers must return then, since there is no panel to fill.
  if (!prefab.build || !mainCanvas) return nullptr;
  // One of each: a second opening replaces the first rather than stacking twins.
  if (field) Destroy(field.get());
  // Built as a child of mainCanvas and stored in field before returning, so HandleBackKey and the
  // buttons find it.
  GameObject* panel = gameObject().runtime().Instantiate(prefab, &mainCanvas->transform());
  field = panel;
  return panel;
}

void MenuManager::ClosePanel(Ref<GameObject>& field) {
  // The click sounds even if field is empty. field is cleared at once, which is what HandleBackKey
  // tests, so a second press goes on to the next thing open.
  PlayClick();
  if (field) Destroy(field.get());
  field = nullptr;
}

void MenuManager::PlayClick() {
  if (globalFunctions) globalFunctions->PlayButtonSound(kClickSound);
}

}  // namespace hh
