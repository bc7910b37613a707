#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

// The interface texts of the current language, one class-wide string per key
// of the language files (data/lang/<name>.json). Panels copy their texts out
// of here when they open. Every entry starts as English and never becomes
// empty: a key that a language file lacks keeps the English text, so a gap in
// a translation shows English words rather than a blank button.
class Item {
 public:
  static constexpr int kTipCount = 18;
  static constexpr const char* kFolder = "lang";  // under the game's data root

  static std::string active;
  static std::string buy;
  static std::string power;
  static std::string specialability;
  static std::string none;
  static std::string heavyloads;
  static std::string back;
  static std::string helicoptersgarage;
  static std::string startgame;
  static std::string options;
  static std::string checkalso;
  static std::string moregames;
  static std::string about;
  static std::string exit;
  static std::string exitquestion;  // the exit panel's whole question, as each language asks it
  static std::string boostyourgold;
  static std::string watchads;
  static std::string likeon;
  static std::string music;
  static std::string sounds;
  static std::string buyheliquestion;
  static std::string yes;
  static std::string no;
  static std::string nomoneyinfo;
  static std::string gameprogress;
  static std::string takegold;
  static std::string day1;
  static std::string day2;
  static std::string day3;
  static std::string rateinfo;
  static std::string later;
  static std::string never;
  static std::string privacypolicy;
  static std::string adssettings;
  static std::string selectadstype;
  static std::string adsinfo1;
  static std::string adsinfo2;
  static std::string adsinfo3;
  static std::string personalizedads;
  static std::string nonpersonalizedads;
  static std::string noads;
  static std::string eeaquestion;
  static std::string eeainfo;
  static std::string moreinfo;
  static std::string done;
  static std::string select;
  static std::string loading;
  static std::string ok;
  static std::string pause;
  static std::string resume;
  static std::string restart;
  static std::string wintitle;
  static std::string nextlevel;
  static std::string losetitle;
  static std::string tutorial;
  static std::string tutorialdone;
  static std::string tutorialinfo;
  static std::string language;
  static std::string helptranslate;
  // Slot n-1 holds the file's "tip<n>"; the index is the save record's showTips index.
  static std::array<std::string, kTipCount> tiparray;
  static std::string tryagain;

  // Fills the table from data/lang/<fileName>.json. Keys the file lacks (or
  // holds as an empty text, a list or an object) and every key of a file that
  // is missing or does not parse take the English text; each such problem is
  // one line on stderr naming the file and the key. True when the file gave
  // every key.
  static bool LoadJson(std::string_view fileName);

  // Back to the built-in English texts.
  static void ResetToEnglish();

  // Every key of a language file in file order: the 58 named texts, then tip1..tip18.
  static std::vector<std::string> Keys();
  // The entry for a key of the file (a named text or "tip<n>"); nullptr for an unknown key.
  static const std::string* Find(std::string_view key);
  // The built-in English text of a key; empty for an unknown key.
  static std::string_view English(std::string_view key);
};

}  // namespace hh
