#pragma once
#include <array>

#include "platform/core/Prefab.hpp"

namespace hh {

class GameObject;

// The choice of the twelve languages: buttons 0..11 ("LanguageButton1" ..
// "LanguageButton12") are the languages by number, each with its flag and its
// own name, and button 12 ("TranslationHelpButton") opens the translation help.
class LanguagePanelPrefab {
 public:
  static constexpr int kLanguages = 12;
  // Each language's name in itself: the player may not read the current one.
  static constexpr std::array<const char*, kLanguages> kNames = {
      "English", "Polski",  "Italiano", "Nederlands", "Español",    "Français",
      "Русский", "Čeština", "Deutsch",  "বাংলা",      "Slovenčina", "Português"};

  static Prefab Make();
  static void Build(GameObject& root);
  // The flag picture of a language number 1..12, as the menu column shows it.
  static const char* FlagArt(int language);
};

}  // namespace hh
