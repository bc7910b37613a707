/*
 * Lays out the language choice as a dimmed backdrop, a titled frame, a grid of flag-and-name
 * buttons and a help button below it. Make only wraps Build in a prefab, and Build creates the
 * objects under the root it is given. One loop index picks the grid cell, the name and the flag
 * together, so the name and flag tables must keep the same order.
 */
#include "LanguagePanelPrefab.hpp"

#include <string>

#include "content/Anchors.hpp"
#include "content/PanelPrefabKit.hpp"
#include "content/UiFactory.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "text/Item.hpp"

namespace hh {

namespace {
constexpr Vec2 kFrame{900.0f, 560.0f};
constexpr Vec2 kTitlePlate{360.0f, 84.0f};
constexpr int kColumns = 4;
constexpr Vec2 kButton{200.0f, PanelPrefabKit::kButtonHeight};
constexpr float kColumnStep = 214.0f;
constexpr float kFirstRowY = -160.0f;  // from the frame's top
constexpr float kRowStep = 104.0f;
constexpr Vec2 kFlagAt{40.0f, 0.0f};
constexpr Vec2 kFlag{54.0f, 36.0f};
constexpr float kNameLeft = 74.0f;  // clear of the flag
constexpr float kNameRight = 10.0f;
constexpr float kNameFont = 30.0f;
constexpr float kNameMinFont = 16.0f;
constexpr Vec2 kHelpAt{0.0f, 68.0f};  // from the frame's bottom
constexpr Vec2 kHelpButton{440.0f, PanelPrefabKit::kButtonHeight};

constexpr const char* kFlagArt[] = {"flags/english.svg", "flags/polish.svg",  "flags/italian.svg",
                                    "flags/dutch.svg",   "flags/spanish.svg", "flags/french.svg",
                                    "flags/russian.svg", "flags/czech.svg",   "flags/german.svg",
                                    "flags/bangla.svg",  "flags/slovak.svg",  "flags/portuguese.svg"};
}  // namespace

Prefab LanguagePanelPrefab::Make() { return Prefab{"LanguagePanel", &LanguagePanelPrefab::Build}; }

// Language numbers start at 1 but the table at 0, so 1 gives the English flag and 12 the
// Portuguese. There is no range check: the caller must stay within 1..12.
const char* LanguagePanelPrefab::FlagArt(int language) { return kFlagArt[language - 1]; }

void LanguagePanelPrefab::Build(GameObject& root) {
  PanelPrefabKit::Dim(root);
  GameObject& frame = PanelPrefabKit::Frame(root, "LanguageFrame", kFrame);
  PanelPrefabKit::Header(frame, kTitlePlate).text = Item::language;
  for (int i = 0; i < kLanguages; ++i) {
    const int column = i % kColumns;
    const int row = i / kColumns;
    // Columns are centred on the frame: with four, x is -321, -107, 107 and 321, leaving 14
    // between buttons 200 wide. The three rows fall at y -160, -264 and -368.
    const Vec2 at{kColumnStep * (column - (kColumns - 1) / 2.0f), kFirstRowY - kRowStep * row};
    Button& button = PanelPrefabKit::WideButton(frame, "LanguageButton" + std::to_string(i + 1), Anchors::kTop, at,
                                                kButton);
    Text& name = PanelPrefabKit::LabelOf(button);
    name.text = kNames[i];
    RectTransform& r = name.rectTransform();
    r.Stretch();
    // The negative size shrinks the stretched label by both insets, and the shift of 32 makes them
    // unequal: on a 200 wide button the name runs from 74 to 190.
    r.sizeDelta = {-(kNameLeft + kNameRight), 0.0f};
    r.anchoredPosition = {(kNameLeft - kNameRight) / 2.0f, 0.0f};
    PanelPrefabKit::Fit(name, kNameFont, kNameMinFont, false);
    UiFactory::Picture(button.gameObject(), "Flag", kFlagArt[i], Anchors::kMiddleLeft, kFlagAt, kFlag);
  }
  // Created after the loop, so the language buttons keep indices 0..11.
  Button& help = PanelPrefabKit::WideButton(frame, "TranslationHelpButton", {0.5f, 0.0f}, kHelpAt, kHelpButton);
  PanelPrefabKit::LabelOf(help).text = Item::helptranslate;
}

}  // namespace hh
