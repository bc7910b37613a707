/*
 * Runs the garage from the save record: Start builds and paints the models and shows the selected
 * one, and the button handlers do the rest. Two indices matter: currentHelicopter is the one on
 * display, Record().currentHelicopter the one selected, and they differ while the player browses.
 * After the displayed index changes, ShowModel and SetHelicopterSidePanels must both run, since
 * the first switches the model and the second redraws the panels and resets the chosen part.
 * Colours are read from the record whenever a model or swatch is painted, so the record must be
 * written before repainting.
 */
#include "HelicopterManager.hpp"

#include <algorithm>
#include <string>

#include "menu/PanelParts.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "services/GlobalFunctions.hpp"
#include "startup/save/SerializationData.hpp"
#include "text/Item.hpp"

namespace hh {

namespace {

SerializationData& Record() { return *SerializationData::currentData; }

// Gives a reference into the record, so Recolour can write through it. Callers keep `part` below
// PartCount(h); the shared part 5 is used from helicopter 9 on, which has six parts.
int& StoredColour(int h, int part) {
  return Record().helicopterParts[static_cast<size_t>(h)][static_cast<size_t>(part)];
}

// The remainder of a negative number is negative in C++, hence the added count: Wrap(-1, 12) gives
// -1, then 11, and Wrap(12, 12) gives 0. The count must not be zero.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

void Show(Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

}  // namespace

void HelicopterManager::Start() {
  if (GameObject* services = gameObject().runtime().FindWithTag(GlobalFunctions::kTag))
    globalFunctions = services->GetComponent<GlobalFunctions>();
  currentHelicopter = Record().currentHelicopter;
  BuildModels();
  ShowModel(currentHelicopter);
}

void HelicopterManager::BuildModels() {
  // The smaller of the two sizes keeps the index inside both the prefab list and the model array;
  // slots without a prefab stay null and ShowModel skips them.
  const int count = std::min<int>(kHelicopters, static_cast<int>(helicopterObjects.size()));
  for (int i = 0; i < count; ++i) {
    GameObject* model =
        gameObject().runtime().Instantiate(helicopterObjects[static_cast<size_t>(i)], &gameObject().transform());
    currentHelicopterObjects[static_cast<size_t>(i)] = model;
    PaintModel(*model, i);
    model->SetActive(false);
  }
}

void HelicopterManager::PaintModel(GameObject& model, int h) {
  const std::vector<SpriteRenderer*> renderers = model.GetComponentsInChildren<SpriteRenderer>(true);
  auto paint = [&](int renderer, int part) {
    if (renderer < static_cast<int>(renderers.size()))
      renderers[static_cast<size_t>(renderer)]->color = PaletteColour(StoredColour(h, part));
  };
  // Renderer 0 keeps its own colour, so part p sits on renderer p + 1. Helicopter 9 has six parts
  // on renderers 1 to 6, then 7 and 8 repeat part 5. A model with fewer renderers just skips the
  // rest.
  for (int part = 0; part < PartCount(h); ++part) paint(part + 1, part);
  if (h >= kSharedColourFrom)
    for (int renderer : kSharedRenderers) paint(renderer, kSharedColourPart);
}

Color HelicopterManager::PaletteColour(int number) const {
  // A stored number outside the palette shows as white instead of reading past the list.
  if (number < 0 || number >= static_cast<int>(helicopterColors.size())) return Color::White();
  return helicopterColors[static_cast<size_t>(number)];
}

void HelicopterManager::ShowModel(int h) {
  for (int i = 0; i < kHelicopters; ++i)
    if (GameObject* model = currentHelicopterObjects[static_cast<size_t>(i)].get()) model->SetActive(i == h);
}

void HelicopterManager::SetHelicopterSidePanels() {
  const int h = currentHelicopter;
  ShowAbility(h);
  ShowOwnership(h);
  if (bottomPanel)
    if (Text* name = PanelParts(*bottomPanel).Find<Text>(0)) name->text = names[static_cast<size_t>(h)];
  // The power shown is the index plus one, from 1 for the first helicopter to 12 for the last.
  if (powerSlider) powerSlider->SetValue(static_cast<float>(h + 1));

  for (const Ref<GameObject>& panel : colorPanels)
    if (panel) panel->SetActive(false);
  // Part counts differ between groups, so an old choice may not exist here: part 5 of helicopter 9
  // has no match on helicopter 0, which has three. This must precede MoveMarker, which reads it.
  currentPart = 0;
  GameObject* panel = colorPanels[static_cast<size_t>(h / kPerGroup)].get();
  if (!panel) return;
  panel->SetActive(true);
  MoveMarker();
  const PanelParts parts(*panel);
  for (int p = 0; p < PartCount(h); ++p)
    if (Image* swatch = parts.Find<Image>(p + kFirstSwatch)) swatch->color = PaletteColour(StoredColour(h, p));
}

void HelicopterManager::ShowAbility(int h) {
  const bool pictured = (h >= kFirstPictured && h < kHeavyLoadsHelicopter) || h == kRocketsHelicopter;
  Show(specialAbilitiesImage.get(), pictured);
  Show(specialAbilitiesText.get(), !pictured);
  if (pictured && specialAbilitiesImage) {
    // Helicopter 9 takes picture 9 - 7 = 2. Helicopter 11 would come out as 4, past the end, so it
    // is given the last picture, 3.
    const int picture = h == kRocketsHelicopter ? kAbilityPictures - 1 : h - kFirstPictured;
    specialAbilitiesImage->sprite = specialAbilitiesSprites[static_cast<size_t>(picture)];
  }
  if (!pictured && specialAbilitiesText)
    specialAbilitiesText->text = h == kHeavyLoadsHelicopter ? Item::heavyloads : Item::none;
}

int HelicopterManager::Price(int h) const {
  if (h < 1 || h >= kHelicopters) return 0;
  // The list starts at helicopter 1, so Price(1) is prices[0], 5000, and Price(11) is prices[10],
  // 30000.
  return prices[static_cast<size_t>(h - 1)];
}

void HelicopterManager::ShowOwnership(int h) {
  const bool owned = Record().helicoptersUnlocked[static_cast<size_t>(h)];
  Show(lockerImage.get(), !owned);
  Show(goldText.get(), !owned);
  Show(goldImage.get(), !owned);
  if (actionText) actionText->rectTransform().anchoredPosition = owned ? kCaptionOwned : kCaptionWithPrice;
  if (!owned) {
    if (goldText) goldText->text = std::to_string(Price(h));
    // The button stays pressable even when the gold is short; the press itself compares gold with
    // price and puts up the notice.
    SetButton(kBuyColour, true, Item::buy);
  } else if (h == Record().currentHelicopter) {
    SetButton(kActiveColour, false, Item::active);
  } else {
    SetButton(kSelectColour, true, Item::select);
  }
}

void HelicopterManager::SetButton(ButtonColour colour, bool interactable, const std::string& caption) {
  if (buySelectButton) {
    buySelectButton->color = buttonColors[static_cast<size_t>(colour)];
    if (Button* button = buySelectButton->gameObject().GetComponent<Button>()) button->interactable = interactable;
  }
  if (actionText) actionText->text = caption;
}

void HelicopterManager::SetShown(bool shown) {
  for (const Ref<GameObject>& panel : {leftHelicoptersPanel, rightHelicoptersPanel, bottomPanel})
    if (panel)
      if (Animator* a = panel->GetComponent<Animator>()) a->SetBool(kShowParameter, shown);
  if (backButton) backButton->SetActive(shown);
}

void HelicopterManager::OpenHelicoptersGarage() {
  // The panels are filled before they are shown, so they open on the current helicopter.
  SetHelicopterSidePanels();
  SetShown(true);
}

void HelicopterManager::CloseHelicoptersGarage() {
  PlayClick();
  SetShown(false);
  // Closing drops any browsing: the display goes back to the selected helicopter, and nothing
  // needs redrawing if it is already there.
  if (currentHelicopter == Record().currentHelicopter) return;
  currentHelicopter = Record().currentHelicopter;
  ShowModel(currentHelicopter);
  SetHelicopterSidePanels();
}

void HelicopterManager::AfterLanguageChange() {
  if (backButton)
    if (Text* label = backButton->GetComponentInChildren<Text>(true)) label->text = Item::back;
  if (specialAbilityTitle) specialAbilityTitle->text = Item::specialability;
  if (powerTitle) powerTitle->text = Item::power;
  // The ability and button captions come from Item as well, so a full redraw picks up the new
  // language. It also moves the marker back to the first part.
  SetHelicopterSidePanels();
}

void HelicopterManager::NextHelicopterButton() {
  PlayClick();
  currentHelicopter = Wrap(currentHelicopter + 1, kHelicopters);
  ShowModel(currentHelicopter);
  SetHelicopterSidePanels();
}

void HelicopterManager::PrevHelicopterButton() {
  PlayClick();
  currentHelicopter = Wrap(currentHelicopter - 1, kHelicopters);
  ShowModel(currentHelicopter);
  SetHelicopterSidePanels();
}

// One button with three outcomes: an owned helicopter is selected, one the gold can't cover brings
// a notice, and otherwise a question opens. Nothing is paid here; that waits for
// BuyHelicopterYesButton.
void HelicopterManager::BuySelectHelicopterButton() {
  PlayClick();
  const int h = currentHelicopter;
  if (Record().helicoptersUnlocked[static_cast<size_t>(h)]) {
    Record().currentHelicopter = h;
    SetButton(kActiveColour, false, Item::active);
    return;
  }
  Runtime& runtime = gameObject().runtime();
  Transform* canvas = mainCanvas ? &mainCanvas->transform() : nullptr;
  // Gold equal to the price is enough: 5000 buys helicopter 1.
  if (Record().gold < Price(h)) {
    if (noMoneyPanel) return;  // one notice at a time
    noMoneyPanel = runtime.Instantiate(noMoneyPanelPrefab, canvas);
    const PanelParts parts(*noMoneyPanel);
    parts.Get<Text>(0).text = Item::nomoneyinfo;
    if (Text* ok = parts.Find<Text>(1)) ok->text = Item::ok;
    parts.Get<Button>(0).onClick.AddListener([this] { DestroyNoMoneyPanel(); });
    return;
  }
  // One question at a time. ClosePanel clears the reference, which lets a later press open a new
  // one.
  if (buyPanel) return;
  buyPanel = runtime.Instantiate(buyPanelPrefab, canvas);
  const PanelParts parts(*buyPanel);
  parts.Get<Text>(0).text = Item::buyheliquestion;
  parts.Get<Text>(1).text = Item::yes;
  parts.Get<Text>(2).text = Item::no;
  parts.Get<Button>(0).onClick.AddListener([this] { BuyHelicopterYesButton(); });
  parts.Get<Button>(1).onClick.AddListener([this] { DestroyBuyPanel(); });
  if (Record().language == kWideTextLanguage) parts.Get<RectTransform>(1).sizeDelta = kWideTextQuestion;
}

void HelicopterManager::BuyHelicopterYesButton() {
  const int h = currentHelicopter;
  Record().helicoptersUnlocked[static_cast<size_t>(h)] = true;
  if (globalFunctions) globalFunctions->SetGoldText(-Price(h));
  DestroyBuyPanel();
  // Selected before the redraw, so that ShowOwnership finds it owned and current and shows the
  // button as active, not as a choice still to make.
  Record().currentHelicopter = h;
  SetHelicopterSidePanels();
  if (globalFunctions) {
    globalFunctions->PlayButtonSound(kPurchaseSound);
    globalFunctions->SendAnalyticsMessage(kBuyEvent, kBuyEvent, std::to_string(Record().currentHelicopter));
  }
}

void HelicopterManager::DestroyBuyPanel() { ClosePanel(buyPanel); }

void HelicopterManager::DestroyNoMoneyPanel() { ClosePanel(noMoneyPanel); }

void HelicopterManager::NextPartButton() {
  PlayClick();
  // Helicopter 4 has 4 / 3 + 3 = 4 parts, so stepping on from part 3 returns to 0.
  currentPart = Wrap(currentPart + 1, PartCount(currentHelicopter));
  MoveMarker();
}

void HelicopterManager::PrevPartButton() {
  PlayClick();
  currentPart = Wrap(currentPart - 1, PartCount(currentHelicopter));
  MoveMarker();
}

void HelicopterManager::MoveMarker() {
  GameObject* panel = colorPanels[static_cast<size_t>(currentHelicopter / kPerGroup)].get();
  if (!panel) return;
  const PanelParts parts(*panel);
  RectTransform* marker = parts.Find<RectTransform>(kMarkerRect);
  RectTransform* swatch = parts.Find<RectTransform>(currentPart + kFirstSwatch);
  // The marker takes the position of the chosen part's swatch, rect currentPart + 2 in the panel.
  // The number beside it counts from one, so part 1 of four reads "2 / 4".
  if (marker && swatch) marker->anchoredPosition = swatch->anchoredPosition;
  if (partNumberText)
    partNumberText->text = std::to_string(currentPart + 1) + " / " + std::to_string(PartCount(currentHelicopter));
}

void HelicopterManager::NextColorButton() { Recolour(+1); }

void HelicopterManager::PrevColorButton() { Recolour(-1); }

void HelicopterManager::Recolour(int step) {
  PlayClick();
  // An empty palette would make Wrap divide by zero.
  if (helicopterColors.empty()) return;
  const int h = currentHelicopter;
  const int p = currentPart;
  // The step starts from the colour stored for this part, not from the last one used, so each part
  // moves on from its own. With eight colours, stepping back from 0 gives 7.
  currentColor = Wrap(StoredColour(h, p) + step, static_cast<int>(helicopterColors.size()));
  const Color colour = PaletteColour(currentColor);
  if (GameObject* panel = colorPanels[static_cast<size_t>(h / kPerGroup)].get())
    if (Image* swatch = PanelParts(*panel).Find<Image>(p + kFirstSwatch)) swatch->color = colour;
  // Stored before PaintModel runs, because that reads the colours back from the record.
  StoredColour(h, p) = currentColor;
  // Part 5's own renderer takes the colour at once, with the two that share it:
  // a model showing an older colour than the swatch would mislead the player.
  if (GameObject* model = currentHelicopterObjects[static_cast<size_t>(h)].get()) PaintModel(*model, h);
}

// Takes the member itself by reference, so that clearing it here reopens the way for the checks in
// BuySelectHelicopterButton.
void HelicopterManager::ClosePanel(Ref<GameObject>& panel) {
  PlayClick();
  if (panel) Destroy(panel.get());
  panel = nullptr;
}

void HelicopterManager::PlayClick() {
  if (globalFunctions) globalFunctions->PlayButtonSound(kClickSound);
}

}  // namespace hh
