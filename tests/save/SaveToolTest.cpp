/*
 * Drives SaveTool's show and import commands as a user would, with arguments, files in a temporary
 * directory and the text they print. Saves go in through NrbfWriter and JSON through
 * SaveRecordJson, and results are read back with NrbfReader or compared byte for byte. The refusal
 * tests share one contract: code 2, a single line on the error stream, and a save directory left
 * as it was. Two tables of bad input cover wrong values and files of extreme size or shape, and
 * one test compares show with the loading code in Serializer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "SampleRecord.hpp"
#include "TempDir.hpp"
#include "startup/save/NrbfReader.hpp"
#include "startup/save/NrbfWriter.hpp"
#include "startup/save/SaveRecordJson.hpp"
#include "startup/save/SaveTool.hpp"
#include "startup/save/Serializer.hpp"

#include <algorithm>
#include <filesystem>

namespace hh {
namespace {

using Json = nlohmann::ordered_json;

// Each test gets its own fixture and with it its own directory, so a save written by one test is
// not there for the next.
class SaveToolTest : public ::testing::Test {
 protected:
  struct Outcome {
    int code;
    std::string out;
    std::string err;
  };

  // Calls the tool in this process with string streams, which keeps normal output and errors apart
  // so a test can demand that one of them is empty.
  Outcome Run(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = SaveTool::Run(args, out, err);
    return {code, out.str(), err.str()};
  }

  // The save's path inside the temporary directory; the tool is handed just the directory and has
  // to arrive at the same name.
  std::string Main() const { return dir / "serialDat.gd"; }

  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the tool opens it. An earlier file of that name is replaced.
  void WriteJson(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  TempDir dir;
};

TEST_F(SaveToolTest, ShowPrintsTheRecordAsJsonAndNothingElse) {
  TempDir::Write(Main(), NrbfWriter::Write(EveryFieldChanged()));
  Outcome o = Run({"show", "--data-dir", dir.path()});
  ASSERT_EQ(o.code, 0) << o.err;
  Json j = Json::parse(o.out);  // throws on anything but one JSON value
  // Parsed as ordered_json, which keeps keys as printed; the checks on the first four names and
  // the last one therefore test the order too.
  ASSERT_EQ(j.size(), 22u);
  const char* first[] = {"gameStarts", "helicoptersUnlocked", "helicopterParts", "currentLevel"};
  auto it = j.begin();
  for (const char* name : first) EXPECT_EQ((it++).key(), name);
  EXPECT_EQ(std::prev(j.end()).key(), "cookies");
  EXPECT_EQ(j["gold"], 2147483000);
  // The printed number must narrow back to the very same float. Too few digits in the output would
  // fail here.
  EXPECT_EQ(j["musicVolume"].get<float>(), 12.345678f);
  EXPECT_EQ(j["soundsVolume"].get<float>(), 0.1f);
  ASSERT_EQ(j["helicopterParts"].size(), 12u);
  // Twelve rows of six, one row per helicopter.
  for (const auto& row : j["helicopterParts"]) EXPECT_EQ(row.size(), 6u);
  EXPECT_EQ(j["helicopterParts"][3][2], EveryFieldChanged().helicopterParts[3][2]);
  // One grid row per line, so support can read it at a glance.
  EXPECT_NE(o.out.find("\n    [" + std::to_string(EveryFieldChanged().helicopterParts[0][0]) + ", "),
            std::string::npos);
}

TEST_F(SaveToolTest, ShowWithoutASaveOrWithABrokenOneSaysSoAndChangesNothing) {
  Outcome none = Run({"show", "--data-dir", dir.path()});
  EXPECT_EQ(none.code, SaveTool::kNoSave);
  EXPECT_TRUE(none.out.empty());

  // Kind 0 is accepted, but just three of the four bytes of the root id follow, so the error
  // points at offset 1, where that part begins.
  TempDir::Write(Main(), {0, 1, 0, 0});
  // Also covers the form with an equals sign; the other calls pass the directory as a separate
  // argument.
  Outcome broken = Run({"show", "--data-dir=" + dir.path()});
  EXPECT_EQ(broken.code, 2);
  EXPECT_TRUE(broken.out.empty());
  EXPECT_EQ(std::count(broken.err.begin(), broken.err.end(), '\n'), 1) << broken.err;
  EXPECT_NE(broken.err.find("offset 1: the file ends inside the stream header"), std::string::npos) << broken.err;
  // Show must not repair or replace what it can't read. The count of one below also rules out a
  // backup or leftover beside it.
  EXPECT_EQ(TempDir::Read(Main()), (std::vector<uint8_t>{0, 1, 0, 0}));
  EXPECT_EQ(dir.FilesStartingWith("serialDat.gd").size(), 1u);
}

TEST_F(SaveToolTest, ImportWritesWhatShowPrinted) {
  WriteJson("in.json", SaveRecordJson::Format(EveryFieldChanged()));
  Outcome o = Run({"import", dir / "in.json", "--data-dir", dir.path()});
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_TRUE(o.out.empty());
  // Equal bytes, not just an equal record: import must write the file exactly as the writer would.
  EXPECT_EQ(TempDir::Read(Main()), NrbfWriter::Write(EveryFieldChanged()));

  // Importing over an existing save keeps that one as the backup.
  SerializationData changed = EveryFieldChanged();
  // One changed field is enough to tell the new save from the backup.
  changed.gold = 5;
  WriteJson("in.json", SaveRecordJson::Format(changed));
  ASSERT_EQ(Run({"import", dir / "in.json", "--data-dir", dir.path()}).code, 0);
  EXPECT_EQ(NrbfReader::Read(TempDir::Read(Main())).record, changed);
  // The backup must hold the record from before the second import, so the old file has to be kept
  // before the new one takes its place.
  EXPECT_EQ(NrbfReader::Read(TempDir::Read(dir / "serialDat.gd.bak")).record, EveryFieldChanged());
}

// Each edit turns the printed record into a JSON the tool must refuse.
struct BadJson {
  const char* what;
  // Receives a fresh copy of a good record and spoils one thing in it.
  std::function<void(Json&)> edit;
  // Part of the expected error; it opens with the path of the field, down to the index for lists
  // and grids.
  const char* message;
};

TEST_F(SaveToolTest, ImportRefusesABadRecordWithOneLineAndWritesNothing) {
  // Range cases sit one step outside the limit where they can: 100 for a top level of 99, 4 for
  // three stars, 2147483648 for a 32-bit number. Erasing an entry leaves a list one short. The
  // volume 1e300 is a proper double but far above the largest float, about 3.4e38.
  const std::vector<BadJson> cases = {
      {"missing field", [](Json& j) { j.erase("gold"); }, "missing field \"gold\""},
      {"unknown field", [](Json& j) { j["glod"] = 1; }, "unknown field \"glod\""},
      {"text for a number", [](Json& j) { j["gold"] = "12"; }, "gold: expected a whole number, found \"12\""},
      {"fraction", [](Json& j) { j["gold"] = 1.5; }, "gold: expected a whole number, found 1.5"},
      {"too big for 32 bits", [](Json& j) { j["gold"] = 2147483648LL; }, "gold: 2147483648 does not fit in 32 bits"},
      {"negative gold", [](Json& j) { j["gold"] = -1; }, "gold: -1 is below 0"},
      {"negative launches", [](Json& j) { j["gameStarts"] = -1; }, "gameStarts: -1 is below 0"},
      {"level past the last", [](Json& j) { j["currentLevel"] = 100; }, "currentLevel: 100 is outside -1..99"},
      {"level before the menu", [](Json& j) { j["currentLevel"] = -2; }, "currentLevel: -2 is outside -1..99"},
      {"language", [](Json& j) { j["language"] = 13; }, "language: 13 is outside 0..12"},
      {"consent", [](Json& j) { j["statusEEA"] = 5; }, "statusEEA: 5 is outside 0..4"},
      {"day 0", [](Json& j) { j["lastDay1"] = 0; }, "lastDay1: 0 is neither a day"},
      {"day 499", [](Json& j) { j["lastDay2"] = 499; }, "lastDay2: 499 is neither a day"},
      {"helicopter", [](Json& j) { j["currentHelicopter"] = 12; }, "currentHelicopter: 12 is outside 0..11"},
      {"stars", [](Json& j) { j["levels"][5] = 4; }, "levels[5]: 4 is outside 0..3"},
      {"99 levels", [](Json& j) { j["levels"].erase(0); }, "levels: expected 100 entries, found 99"},
      {"11 rows", [](Json& j) { j["helicopterParts"].erase(0); }, "helicopterParts: expected 12 entries, found 11"},
      {"short row", [](Json& j) { j["helicopterParts"][2].erase(0); },
       "helicopterParts[2]: expected 6 entries, found 5"},
      {"colour past the palette", [](Json& j) { j["helicopterParts"][11][5] = 21; },
       "helicopterParts[11][5]: 21 is outside 0..20"},
      {"helicopter 0 not owned", [](Json& j) { j["helicoptersUnlocked"][0] = false; },
       "helicoptersUnlocked[0]: helicopter 0 is free and always owned"},
      {"number for a flag", [](Json& j) { j["helicoptersUnlocked"][0] = 1; },
       "helicoptersUnlocked[0]: expected true or false, found 1"},
      {"flag for a list", [](Json& j) { j["showTips"] = true; }, "showTips: expected a list of 18, found true"},
      {"volume", [](Json& j) { j["musicVolume"] = "loud"; }, "musicVolume: expected a number, found \"loud\""},
      {"volume past float", [](Json& j) { j["soundsVolume"] = 1e300; }, "soundsVolume: expected a number"},
      {"switch", [](Json& j) { j["musicOnOff"] = 2; }, "musicOnOff: 2 is outside 0..1"},
  };
  // A default save lies in place beforehand. The JSON comes from a different record, so an import
  // that slipped through would change these bytes.
  const std::vector<uint8_t> existing = NrbfWriter::Write(SerializationData{});
  TempDir::Write(Main(), existing);
  const Json good = Json::parse(SaveRecordJson::Format(EveryFieldChanged()));
  for (const BadJson& c : cases) {
    // Copied per case; otherwise the edits would pile up and the first one would be reported again
    // and again.
    Json j = good;
    c.edit(j);
    WriteJson("bad.json", j.dump(2));
    Outcome o = Run({"import", dir / "bad.json", "--data-dir", dir.path()});
    EXPECT_EQ(o.code, 2) << c.what;
    // One newline means one line, so an error can't spread over several even when the parser has
    // more to say.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.what << ": " << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.what << ": " << o.err;
  }
  // Text cut off in the middle, JSON that is a list instead of an object, and an empty file.
  for (const char* text : {"{\"gold\": ", "[1, 2]", ""}) {
    WriteJson("bad.json", text);
    Outcome o = Run({"import", dir / "bad.json", "--data-dir", dir.path()});
    EXPECT_EQ(o.code, 2) << text;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
  // Checked once after both loops, which is enough: a write by any one case would still show,
  // either in the bytes or as an extra file.
  EXPECT_EQ(TempDir::Read(Main()), existing);
  EXPECT_EQ(dir.FilesStartingWith("serialDat.gd").size(), 1u);
}

// The palette's last colours and the largest gold are values the game uses.
TEST_F(SaveToolTest, ImportTakesEveryPaletteColourAndTheLargestGold) {
  Json j = Json::parse(SaveRecordJson::Format(SerializationData{}));
  // 20 is the highest colour accepted; the refusal table above tries 21.
  j["helicopterParts"][0] = {18, 19, 20, 0, 0, 0};
  // The largest Int32, one below the value refused as too big for 32 bits.
  j["gold"] = 2147483647;
  WriteJson("in.json", j.dump());
  Outcome o = Run({"import", dir / "in.json", "--data-dir", dir.path()});
  ASSERT_EQ(o.code, 0) << o.err;
  NrbfReader::Result r = NrbfReader::Read(TempDir::Read(Main()));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.record.helicopterParts[0][2], 20);
  EXPECT_EQ(r.record.gold, 2147483647);
}

// Files made to hurt: each is refused in one short line, without being read
// whole or parsed deeper than the record goes.
TEST_F(SaveToolTest, HostileImportsAreRefusedInOneShortLine) {
  // 200 KiB stays under the 1048576-byte limit, so it is the depth check that has to stop this
  // one, not the size check.
  const std::string deep(200 * 1024, '[');
  // Fifty times the size limit, in a single key, so there is no earlier point in the JSON at which
  // to give up.
  const std::string longKey = "{\"" + std::string(50 * 1024 * 1024, 'k') + "\": 1}";
  struct Hostile {
    const char* what;
    std::string path;  // written from text when empty of a leading '/'
    std::string text;
    const char* says;
  };
  // The two control-byte cases differ: the escaped one is proper JSON whose key decodes to real
  // control bytes and has to be escaped again in the message, while the raw one is not JSON at
  // all. /dev/zero never ends, so the limit must count bytes as they are read. 1e400 lies beyond
  // the largest double, about 1.8e308.
  const std::vector<Hostile> cases = {
      {"nested brackets", "deep.json", deep, "nested deeper than 8 levels"},
      {"nested inside a field", "field.json", "{\"gold\": " + deep.substr(0, 100), "nested deeper than 8 levels"},
      {"a 50 MB key", "key.json", longKey, "holds more than 1048576 bytes"},
      {"a long key within the limit", "key2.json", "{\"" + std::string(900 * 1024, 'k') + "\": 1}",
       "unknown field \"kkkk"},
      {"control bytes in a key", "ctl.json", "{\"\\u001b[2J\\u0007\": 1}", "unknown field \"\\u001b[2J"},
      {"raw control bytes", "raw.json", "{\"\x1b[2J\": 1}", "not valid JSON"},
      {"an endless file", "/dev/zero", "", "holds more than 1048576 bytes"},
      {"a number no double holds", "huge.json", "{\"gold\": 1e400}", "not valid JSON: number overflow"},
  };
  for (const Hostile& c : cases) {
    std::string path = c.path;
    // Device paths are used as they stand; other names are created in the temporary directory
    // first.
    if (path[0] != '/') {
      WriteJson(path, c.text);
      path = dir / path;
    }
    Outcome o = Run({"import", path, "--data-dir", dir.path()});
    EXPECT_EQ(o.code, 2) << c.what;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.what;
    // Holds for the 900 KiB key as well, so the message has to shorten the key it quotes.
    EXPECT_LT(o.err.size(), 400u) << c.what;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.what << ": " << o.err.substr(0, 400);
    // The byte is taken as unsigned because a signed char from 0x80 up would be negative and count
    // as a control byte.
    EXPECT_EQ(std::count_if(o.err.begin(), o.err.end(), [](unsigned char b) { return b < 0x20 && b != '\n'; }), 0)
        << c.what;
  }
  // No save existed at the start, so a single import that got through would have created one.
  EXPECT_FALSE(std::filesystem::exists(Main()));
}

// A save the game refuses for its size is refused by show in the same words,
// without reading it whole.
TEST_F(SaveToolTest, ShowRefusesAnOversizedSaveAsTheGameDoes) {
  // One byte over the limit, the smallest size that must be refused.
  TempDir::Write(Main(), std::vector<uint8_t>(Serializer::kMaxFileBytes + 1, 0));
  Outcome o = Run({"show", "--data-dir", dir.path()});
  EXPECT_EQ(o.code, 2);
  const std::string says = "holds more than 1048576 bytes, more than any save";
  EXPECT_NE(o.err.find(says), std::string::npos) << o.err;

  // Points the game's loader at the same directory, so both read the same file.
  ASSERT_TRUE(Serializer::SetDataDir(dir.path()));
  ::testing::internal::CaptureStderr();
  Serializer::LoadData();
  // The loader reports on the error stream, so capturing has to begin before the load; fetching
  // the text also ends the capture.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(says), std::string::npos);
}

TEST_F(SaveToolTest, MistakenCommandLinesAreProblemsToo) {
  // In turn: no command, a misspelt one, import without a file, import with two, an unknown
  // option, an option without its value, and a file that does not exist.
  for (std::vector<std::string> args :
       std::vector<std::vector<std::string>>{{},
                                             {"shwo"},
                                             {"import"},
                                             {"import", "a.json", "b.json"},
                                             {"show", "--verbose"},
                                             {"show", "--data-dir"},
                                             {"import", dir / "missing.json", "--data-dir", dir.path()}}) {
    Outcome o = Run(args);
    // The arguments are printed on failure because the cases have no labels of their own.
    EXPECT_EQ(o.code, 2) << testing::PrintToString(args);
    EXPECT_TRUE(o.out.empty());
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
}

}  // namespace
}  // namespace hh
