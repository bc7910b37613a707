#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/Resources.hpp"
#include "text/Item.hpp"

namespace hh {
namespace {

namespace fs = std::filesystem;

// The file names of the languages, in the order of their numbers 1..12.
const char* const kLanguages[] = {"english", "polish",  "italian", "dutch",  "spanish", "french",
                                  "russian", "czech",   "german",  "bangla", "slovak",  "portuguese"};

// A translation may run longer than the English, but no more than this: the
// panels and buttons are laid out for the English with room to spare, and
// labels shrink to fit (the panel pictures check that in every language).
constexpr double kLongestRatio = 2.0;
// A two-letter English label ("No", "OK") sits on a button as wide as any
// other, so a short label is measured as if the English had this many characters.
constexpr size_t kShortestRoom = 10;

fs::path LanguageFolder() { return fs::path(HELIHAUL_SOURCE_DIR) / "data" / Item::kFolder; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Characters as the player sees them counted by code point: bytes that do not
// continue a UTF-8 sequence.
size_t CodePoints(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The numbers of a text as ASCII digits; Bangla writes its own (U+09E6..U+09EF,
// UTF-8 E0 A7 A6..AF).
std::string Digits(const std::string& text) {
  std::string digits;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= '0' && c <= '9') digits += static_cast<char>(c);
    if (c == 0xE0 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA7) {
      const auto last = static_cast<unsigned char>(text[i + 2]);
      if (last >= 0xA6 && last <= 0xAF) digits += static_cast<char>('0' + (last - 0xA6));
    }
  }
  return digits;
}

class LanguageFilesTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::DataRoot();
    Resources::SetDataRoot(fs::path(HELIHAUL_SOURCE_DIR) / "data");
    file = nlohmann::json::parse(ReadFile(LanguageFolder() / (std::string(GetParam()) + ".json")), nullptr,
                                 /*allow_exceptions=*/false);
  }
  void TearDown() override {
    Resources::SetDataRoot(previousRoot_);
    Item::ResetToEnglish();
  }

  nlohmann::json file;

 private:
  fs::path previousRoot_;
};

TEST_P(LanguageFilesTest, HoldsExactlyTheKeysOfTheGameAsTexts) {
  ASSERT_TRUE(file.is_object()) << "not a JSON object in valid UTF-8";
  std::vector<std::string> keys = Item::Keys();
  for (const std::string& key : keys) {
    ASSERT_TRUE(file.contains(key)) << "missing " << key;
    ASSERT_TRUE(file[key].is_string()) << key;
    EXPECT_FALSE(file[key].get_ref<const std::string&>().empty()) << key;
  }
  const std::set<std::string> known(keys.begin(), keys.end());
  for (const auto& [key, value] : file.items()) EXPECT_TRUE(known.count(key)) << "a key the game does not know: " << key;
}

TEST_P(LanguageFilesTest, LoadsIntoEveryEntryOfTheTable) {
  ASSERT_TRUE(file.is_object());
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(Item::LoadJson(GetParam()));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  for (const std::string& key : Item::Keys()) {
    ASSERT_TRUE(file.contains(key)) << key;
    EXPECT_EQ(*Item::Find(key), file[key].get<std::string>()) << key;
  }
}

TEST_P(LanguageFilesTest, TextsFitWhereTheEnglishDoes) {
  ASSERT_TRUE(file.is_object());
  for (const std::string& key : Item::Keys()) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(file.contains(key) && file[key].is_string());
    const std::string text = file[key].get<std::string>();
    const std::string english(Item::English(key));
    const size_t room = static_cast<size_t>(kLongestRatio * std::max(CodePoints(english), kShortestRoom));
    EXPECT_LE(CodePoints(text), room) << text;
    // A label keeps to its one line; numbers such as the day of a reward stay
    // the English ones, in the language's own digits.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(english.begin(), english.end(), '\n'));
    EXPECT_EQ(Digits(text), Digits(english)) << text;
    // Stray spaces at the ends would pull a centred label off centre.
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFilesTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hh
