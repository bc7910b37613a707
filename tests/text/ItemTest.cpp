/*
 * Checks the table of game texts against its language files. The shipped English file must match
 * the built-in texts key for key. The other tests write small files under a temporary data root,
 * load them by name and compare both the table and the exact log on stderr. They cover a complete
 * file, one with gaps, files that cannot be used at all and a name that is refused. The table and
 * the data root are static, so the fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/device/Resources.hpp"
#include "text/Item.hpp"

namespace hh {
namespace {

namespace fs = std::filesystem;

TEST(EnglishFileTest, HoldsEveryKeyWithTheBuiltInTexts) {
  std::ifstream in(fs::path(HELIHAUL_SOURCE_DIR) / "data" / Item::kFolder / "english.json");
  nlohmann::json file = nlohmann::json::parse(in);
  std::vector<std::string> keys = Item::Keys();
  ASSERT_EQ(keys.size(), 60u + Item::kTipCount);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "keys are unique";
  // Equal sizes, unique keys and the contains check in the loop together prove that the file has
  // no key beyond the table's.
  EXPECT_EQ(file.size(), keys.size()) << "no key the game does not know";
  for (const std::string& key : keys) {
    ASSERT_TRUE(file.contains(key)) << key;
    ASSERT_TRUE(file[key].is_string()) << key;
    const std::string& text = file[key].get_ref<const std::string&>();
    EXPECT_FALSE(text.empty()) << key;
    // A gap in a translation shows the built-in text, so the two must not drift apart.
    EXPECT_EQ(text, Item::English(key)) << key;
  }
}

// Language files under a data root of the test's own.
class LanguageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = Resources::DataRoot();
    // mkdtemp writes the folder's final name over the X's in place, so it needs a string it may
    // change.
    std::string pattern = (fs::temp_directory_path() / "hh_text_XXXXXX").string();
    root = mkdtemp(pattern.data());
    fs::create_directories(root / Item::kFolder);
    Resources::SetDataRoot(root);
    Item::ResetToEnglish();
  }
  void TearDown() override {
    // The next test in this process would otherwise look for its files under a folder that is
    // gone.
    Resources::SetDataRoot(previousRoot);
    Item::ResetToEnglish();
    // With an error code remove_all reports a failure instead of throwing, so a failed clean-up
    // does not fail the test.
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root / Item::kFolder / (name + ".json"), std::ios::binary) << text;
  }
  // Every key with the text "<key>!".
  static nlohmann::json Marked() {
    // Each text carries its own key, so a text stored under the wrong entry shows up in the
    // comparison.
    nlohmann::json file = nlohmann::json::object();
    for (const std::string& key : Item::Keys()) file[key] = key + "!";
    return file;
  }

  fs::path previousRoot;
  fs::path root;
};

TEST_F(LanguageFileTest, CompleteFileFillsEveryEntryInTheTable) {
  Write("marked", Marked().dump());
  testing::internal::CaptureStderr();
  EXPECT_TRUE(Item::LoadJson("marked"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Item::buy, "buy!");
  EXPECT_EQ(Item::tryagain, "tryagain!");
  // Tip keys count from 1 and the array from 0, so tip1 is at index 0 and tip18 at index 17.
  EXPECT_EQ(Item::tiparray[0], "tip1!");
  EXPECT_EQ(Item::tiparray[17], "tip18!");
  for (const std::string& key : Item::Keys()) EXPECT_EQ(*Item::Find(key), key + "!");
}

TEST_F(LanguageFileTest, GapsTakeTheEnglishTextAndAreLoggedOneLineEach) {
  Write("marked", Marked().dump());
  ASSERT_TRUE(Item::LoadJson("marked"));  // an earlier language must not show through the gaps either
  nlohmann::json file = Marked();
  file.erase("buy");
  file.erase("tip5");
  file["back"] = "";
  file["music"] = nlohmann::json::array({"Muzyka"});
  file["day1"] = 1;  // taken as text
  file["extra"] = "ignored";
  Write("patchy", file.dump());

  testing::internal::CaptureStderr();
  EXPECT_FALSE(Item::LoadJson("patchy"));
  // The log names buy before back, so its order is not the alphabetical one in which the JSON
  // library writes the keys. The number in day1 and the unknown key extra leave no line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "texts: patchy.json: key \"buy\" is missing; using the English text\n"
            "texts: patchy.json: key \"back\" is empty; using the English text\n"
            "texts: patchy.json: key \"music\" is not a text; using the English text\n"
            "texts: patchy.json: key \"tip5\" is missing; using the English text\n");
  EXPECT_EQ(Item::buy, Item::English("buy"));
  EXPECT_EQ(Item::back, Item::English("back"));
  EXPECT_EQ(Item::music, Item::English("music"));
  EXPECT_EQ(Item::tiparray[4], Item::English("tip5"));
  EXPECT_EQ(Item::day1, "1");
  EXPECT_EQ(Item::power, "power!");
  EXPECT_EQ(Item::tiparray[5], "tip6!");
}

struct BadFile {
  const char* name;
  const char* content;  // nullptr: no file at all
  // The end of the expected log line, after the file's name.
  const char* says;
};

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class BadLanguageFileTest : public LanguageFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadLanguageFileTest, LeavesEnglishEverywhereAndOneLine) {
  // A full load first puts marked texts in the table, so English afterwards proves that the failed
  // load replaced them and did not just leave the table alone.
  Write("marked", Marked().dump());
  ASSERT_TRUE(Item::LoadJson("marked"));
  const BadFile& b = GetParam();
  if (b.content) Write(b.name, b.content);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(Item::LoadJson(b.name));
  // The whole output is compared, so a second line, such as one for a missing key, would fail the
  // test.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("texts: ") + b.name + ".json " + b.says + "\n");
  for (const std::string& key : Item::Keys()) EXPECT_EQ(*Item::Find(key), Item::English(key)) << key;
}

// In order: text that stops after a colon, a byte that is never valid in UTF-8, valid JSON whose
// top level is an array, and no file. The first three share one message; only the absent file has
// its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLanguageFileTest,
    ::testing::Values(BadFile{"broken", R"({"buy": "Kup", "back": )", "is not a JSON object; using the English texts"},
                      BadFile{"badbytes", "{\"buy\": \"K\xffup\"}", "is not a JSON object; using the English texts"},
                      BadFile{"list", R"(["buy", "Kup"])", "is not a JSON object; using the English texts"},
                      BadFile{"absent", nullptr, "cannot be read; using the English texts"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageFileTest, NameThatIsNotAPlainWordIsRefused) {
  // The file outside the language folder holds every key, so its content gives no reason to refuse
  // it; the log must blame the name.
  fs::create_directories(root / "secret");
  std::ofstream(root / "secret" / "x.json") << Marked().dump();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Item::LoadJson("../secret/x"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("is not a language name"), std::string::npos);
  EXPECT_EQ(Item::buy, Item::English("buy"));
}

}  // namespace
}  // namespace hh
