/*
 * Keeps the interface texts of the current language, with built-in English behind each entry. One
 * table ties the named keys to their strings and English words, and a parallel array does so for
 * the numbered tips; filling, listing and lookup all walk these two, so they agree on keys and
 * order. English is copied in during static initialisation. LoadJson later overwrites the whole
 * set, entry by entry, or with English alone when the file is unusable.
 */
#include "Item.hpp"

#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/device/Resources.hpp"

namespace hh {

// Defined before the table below so that, within this file, they exist when
// the English texts are copied in.
std::string Item::active;
std::string Item::buy;
std::string Item::power;
std::string Item::specialability;
std::string Item::none;
std::string Item::heavyloads;
std::string Item::back;
std::string Item::helicoptersgarage;
std::string Item::startgame;
std::string Item::options;
std::string Item::checkalso;
std::string Item::moregames;
std::string Item::about;
std::string Item::exit;
std::string Item::exitquestion;
std::string Item::boostyourgold;
std::string Item::watchads;
std::string Item::likeon;
std::string Item::music;
std::string Item::sounds;
std::string Item::buyheliquestion;
std::string Item::yes;
std::string Item::no;
std::string Item::nomoneyinfo;
std::string Item::gameprogress;
std::string Item::takegold;
std::string Item::day1;
std::string Item::day2;
std::string Item::day3;
std::string Item::rateinfo;
std::string Item::later;
std::string Item::never;
std::string Item::privacypolicy;
std::string Item::adssettings;
std::string Item::selectadstype;
std::string Item::adsinfo1;
std::string Item::adsinfo2;
std::string Item::adsinfo3;
std::string Item::personalizedads;
std::string Item::nonpersonalizedads;
std::string Item::noads;
std::string Item::eeaquestion;
std::string Item::eeainfo;
std::string Item::moreinfo;
std::string Item::done;
std::string Item::select;
std::string Item::loading;
std::string Item::ok;
std::string Item::pause;
std::string Item::resume;
std::string Item::restart;
std::string Item::wintitle;
std::string Item::nextlevel;
std::string Item::losetitle;
std::string Item::tutorial;
std::string Item::tutorialdone;
std::string Item::tutorialinfo;
std::string Item::language;
std::string Item::helptranslate;
std::array<std::string, Item::kTipCount> Item::tiparray;
std::string Item::tryagain;

namespace {

// One named text: its JSON key, the static string it fills and the fallback. The table is const
// but the strings behind field are not, so the loops below can write through it. A new text needs
// a row here, or neither the reset nor a load will reach its string.
struct TextEntry {
  const char* key;
  std::string* field;
  const char* english;
};

// File order of the named texts. data/lang/english.json holds the same words;
// these are the ones a player sees when a translation has a gap.
const TextEntry kTexts[] = {
    {"active", &Item::active, "Active"},
    {"buy", &Item::buy, "Buy"},
    {"power", &Item::power, "Power"},
    {"specialability", &Item::specialability, "Special ability"},
    {"none", &Item::none, "None"},
    {"heavyloads", &Item::heavyloads, "Heavy loads"},
    {"back", &Item::back, "Back"},
    {"helicoptersgarage", &Item::helicoptersgarage, "Helicopter garage"},
    {"startgame", &Item::startgame, "Start game"},
    {"options", &Item::options, "Options"},
    {"checkalso", &Item::checkalso, "Before you go, check out our other games!"},
    {"moregames", &Item::moregames, "More games"},
    {"about", &Item::about, "About"},
    {"exit", &Item::exit, "Exit"},
    {"exitquestion", &Item::exitquestion, "Exit the game?"},
    {"boostyourgold", &Item::boostyourgold, "Boost your gold"},
    {"watchads", &Item::watchads, "Watch a video"},
    {"likeon", &Item::likeon, "Like our page"},
    {"music", &Item::music, "Music"},
    {"sounds", &Item::sounds, "Sounds"},
    {"buyheliquestion", &Item::buyheliquestion, "Buy this helicopter?"},
    {"yes", &Item::yes, "Yes"},
    {"no", &Item::no, "No"},
    {"nomoneyinfo", &Item::nomoneyinfo, "Not enough gold yet. Win more levels to earn it!"},
    {"gameprogress", &Item::gameprogress, "Game progress"},
    {"takegold", &Item::takegold, "Take your gold"},
    {"day1", &Item::day1, "Day 1"},
    {"day2", &Item::day2, "Day 2"},
    {"day3", &Item::day3, "Day 3"},
    {"rateinfo", &Item::rateinfo, "Enjoying the game? Please take a moment to rate it. It helps us a lot!"},
    {"later", &Item::later, "Later"},
    {"never", &Item::never, "Never"},
    {"privacypolicy", &Item::privacypolicy, "Privacy policy"},
    {"adssettings", &Item::adssettings, "Ad settings"},
    {"selectadstype", &Item::selectadstype, "Choose your ads"},
    {"adsinfo1", &Item::adsinfo1, "Ads keep this game free to play. You decide how they are chosen for you."},
    {"adsinfo2", &Item::adsinfo2,
     "Personalized ads are picked using information about how you use your device and apps, so they match your "
     "interests better."},
    {"adsinfo3", &Item::adsinfo3,
     "Non-personalized ads use less of your data but may be less interesting to you. You can change your choice at "
     "any time in the options."},
    {"personalizedads", &Item::personalizedads, "Personalized ads"},
    {"nonpersonalizedads", &Item::nonpersonalizedads, "Non-personalized ads"},
    {"noads", &Item::noads, "No ads"},
    {"eeaquestion", &Item::eeaquestion, "Do you live in the European Economic Area?"},
    {"eeainfo", &Item::eeainfo,
     "Players there must give their consent before we may show them ads, so we need to know."},
    {"moreinfo", &Item::moreinfo, "More info"},
    {"done", &Item::done, "Done"},
    {"select", &Item::select, "Select"},
    {"loading", &Item::loading, "Loading..."},
    {"ok", &Item::ok, "OK"},
    {"pause", &Item::pause, "Pause"},
    {"resume", &Item::resume, "Resume"},
    {"restart", &Item::restart, "Restart"},
    {"wintitle", &Item::wintitle, "Level complete!"},
    {"nextlevel", &Item::nextlevel, "Next level"},
    {"losetitle", &Item::losetitle, "Level failed"},
    {"tutorial", &Item::tutorial, "Tutorial"},
    {"tutorialdone", &Item::tutorialdone, "Well done! You have finished the tutorial and are ready to fly on your own."},
    {"tutorialinfo", &Item::tutorialinfo,
     "Carry loads to where the vehicle needs them and help it reach the flag. New things in later levels come with a tip."},
    {"language", &Item::language, "Language"},
    {"helptranslate", &Item::helptranslate, "Help us translate"},
    {"tryagain", &Item::tryagain, "Try again"},
};

// Indexed like tiparray, so slot 0 belongs to "tip1". The array size rejects a surplus entry at
// compile time but not a missing one: that slot would be a null pointer, which must not be
// assigned to a std::string. Raising kTipCount therefore calls for a text here.
const char* const kEnglishTips[Item::kTipCount] = {
    "Press the hook button to open the hook, then touch a load with it to catch it. Press the button again to let "
    "the load go where the vehicle needs it.",
    "Set a load down on the lift: its weight raises the lift so the vehicle can pass. Take the load away and the "
    "lift goes down again.",
    "This lift has two spots. Every load you set on it raises it one step, so bring two loads to lift it all the "
    "way up.",
    "Set a load down at the drawbridge and its two halves swing down to let the vehicle across. Once open, it "
    "stays open.",
    "A suspended platform holds only while a load sits on it. Keep the load in place until the vehicle is safely "
    "across.",
    "A wall blocks the road. Catch the ram with your hook and swing it into the wall until the wall breaks.",
    "Explosive obstacles must be destroyed before the vehicle reaches them, or it will blow up on them.",
    "Carry the crate of explosives over an obstacle and drop it right on top to blow it away. Keep the crate well "
    "clear of the vehicle!",
    "The train runs only while it has coal to burn. Drop coal onto the train to refuel it before the gauge runs "
    "empty.",
    "Hostile jeeps wait along the road and chase your jeep as soon as it passes. Keep loads and obstacles off your "
    "jeep: one hit and it is lost.",
    "This load is too heavy for most helicopters. Only the heavy-load helicopter from the garage can lift it.",
    "Helicopters with a special ability get an extra button. Rockets and bombs fire once per press and need a "
    "moment to reload.",
    "Hold the special-ability button to keep firing the machine gun or the lightning beam.",
    "Destroy both electric targets with the lightning beam and the bridge drops into place.",
    "Press the camera button before you start to look ahead. Drag the view across the level, then press the button "
    "again to return to your helicopter.",
    "Press the speed-up button to shift the vehicle into a higher gear. Faster means more bonus gold, but less "
    "time to clear the way!",
    "Lower the chest gently into the water and let it sink. If it touches the ground, the level is lost.",
    "The clock starts when you fly into the vehicle's start area. Finish quickly for three stars and a bigger gold "
    "bonus.",
};

constexpr std::string_view kTipPrefix = "tip";

// Keys count from 1 and slots from 0: index 0 gives "tip1", index 17 gives "tip18". TipSlot goes
// the other way.
std::string TipKey(int index) { return std::string(kTipPrefix) + std::to_string(index + 1); }

// Slot of "tip<n>" for n in 1..kTipCount written without leading zeros, else -1.
int TipSlot(std::string_view key) {
  // substr clamps its length, so a key shorter than the prefix simply compares unequal. Past this
  // check the key is long enough that the next substr cannot throw.
  if (key.substr(0, kTipPrefix.size()) != kTipPrefix) return -1;
  std::string_view digits = key.substr(kTipPrefix.size());
  // Refusing a leading zero leaves one spelling per slot, so "tip0" and "tip07" are unknown keys.
  // Two digits at most keep n below 100, out of reach of overflow; a kTipCount above 99 would need
  // a wider limit.
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return -1;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  // "tip18" builds n as 1, then 18, and yields slot 17; "tip19" is past the count and yields -1.
  return n >= 1 && n <= Item::kTipCount ? n - 1 : -1;
}

// A language name becomes a file name, so it stays a plain word.
bool IsLanguageName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    // Neither a dot nor a slash is in the set, so the name cannot lead out of the language folder.
    // Capitals fail too: "pt-br" passes, "English" does not.
    bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// The member as text, or empty when it is absent or not something a button can show.
std::string TextOf(const nlohmann::json& file, const std::string& key, const char** problem) {
  auto it = file.find(key);
  // problem is written only on failure, so the caller must set it to null beforehand and test it,
  // not the returned text, afterwards.
  if (it == file.end()) {
    *problem = "is missing";
    return {};
  }
  if (it->is_string()) {
    const std::string& text = it->get_ref<const std::string&>();
    if (text.empty()) *problem = "is empty";
    return text;
  }
  // Unquoted scalars still make a usable label: 3 becomes "3" and true becomes "true". A null, a
  // list or an object falls through to the problem below.
  if (it->is_number() || it->is_boolean()) return it->dump();
  *problem = "is not a text";
  return {};
}

// Settles one entry with the file's text or the English one, so field is overwritten either way
// and keeps nothing of the previous language. complete is only ever lowered here: LoadJson passes
// the same flag to each call, and a single gap makes the load report false.
void Fill(std::string& field, const nlohmann::json& file, const std::string& key, const char* english,
          const std::string& fileLabel, bool& complete) {
  const char* problem = nullptr;
  std::string text = TextOf(file, key, &problem);
  if (problem) {
    std::fprintf(stderr, "texts: %s: key \"%s\" %s; using the English text\n", fileLabel.c_str(), key.c_str(),
                 problem);
    complete = false;
    field = english;
    return;
  }
  field = std::move(text);
}

// Initialising this constant runs the reset; the comma expression drops the void result and yields
// true. Initialisers in one file run from top to bottom, so this must stay below the string
// definitions. Static initialisers in other files have no such order and may run before the texts
// are there.
[[maybe_unused]] const bool kEnglishInPlace = (Item::ResetToEnglish(), true);

}  // namespace

void Item::ResetToEnglish() {
  for (const TextEntry& entry : kTexts) *entry.field = entry.english;
  for (int i = 0; i < kTipCount; ++i) tiparray[i] = kEnglishTips[i];
}

// Takes the bare name: "english" reads "lang/english.json". The early exits reset to English
// instead of leaving the table alone, so a failed switch does not keep showing the previous
// language. A false result can mean anything from one missing key to no file at all.
bool Item::LoadJson(std::string_view fileName) {
  std::string label = std::string(fileName) + ".json";
  if (!IsLanguageName(fileName)) {
    std::fprintf(stderr, "texts: \"%s\" is not a language name; using the English texts\n", label.c_str());
    ResetToEnglish();
    return false;
  }
  std::optional<std::string> source = Resources::ReadText(std::string(kFolder) + "/" + label);
  if (!source) {
    std::fprintf(stderr, "texts: %s cannot be read; using the English texts\n", label.c_str());
    ResetToEnglish();
    return false;
  }
  // With exceptions off, malformed input comes back as a discarded value. That is not an object,
  // so the check below catches it along with valid JSON of another kind, such as a list.
  nlohmann::json file = nlohmann::json::parse(*source, nullptr, /*allow_exceptions=*/false);
  if (!file.is_object()) {
    std::fprintf(stderr, "texts: %s is not a JSON object; using the English texts\n", label.c_str());
    ResetToEnglish();
    return false;
  }
  bool complete = true;
  // There is no stop at the first gap: each entry has to be written, and each gap gets its own
  // line on stderr.
  for (const TextEntry& entry : kTexts) Fill(*entry.field, file, entry.key, entry.english, label, complete);
  for (int i = 0; i < kTipCount; ++i) Fill(tiparray[i], file, TipKey(i), kEnglishTips[i], label, complete);
  return complete;
}

std::vector<std::string> Item::Keys() {
  std::vector<std::string> keys;
  keys.reserve(std::size(kTexts) + kTipCount);
  for (const TextEntry& entry : kTexts) keys.emplace_back(entry.key);
  for (int i = 0; i < kTipCount; ++i) keys.push_back(TipKey(i));
  return keys;
}

// The pointer leads to the live static string, not to a copy: it stays valid across loads, but its
// text changes with the next LoadJson or reset. "tip3" gives the address of tiparray[2].
const std::string* Item::Find(std::string_view key) {
  for (const TextEntry& entry : kTexts)
    if (key == entry.key) return entry.field;
  int slot = TipSlot(key);
  return slot >= 0 ? &tiparray[slot] : nullptr;
}

// Reads the literals and not the live strings, so the answer does not depend on the loaded
// language and the view stays valid for the whole run.
std::string_view Item::English(std::string_view key) {
  for (const TextEntry& entry : kTexts)
    if (key == entry.key) return entry.english;
  int slot = TipSlot(key);
  return slot >= 0 ? kEnglishTips[slot] : std::string_view();
}

}  // namespace hh
