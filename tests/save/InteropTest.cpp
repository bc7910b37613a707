/*
 * Checks the project's save reader and writer against a second implementation, the .NET binary
 * serializer run in a separate mono process. Records travel both ways: Assignments turns a record
 * into name=value arguments from which the peer writes a file for NrbfReader, and ParsePeer turns
 * the lines the peer prints about a file from NrbfWriter back into a record. Both translations go
 * by the member table in SaveRecordLayout. Without mono or the built peer the tests are skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SampleRecord.hpp"
#include "TempDir.hpp"
#include "startup/save/NrbfReader.hpp"
#include "startup/save/NrbfWriter.hpp"
#include "startup/save/SaveRecordLayout.hpp"

namespace hh {
namespace {

constexpr const char* kPeer = HELIHAUL_SAVE_PEER;
// Written by the build beside the peer: where mono is, when it was found.
constexpr const char* kMonoNote = HELIHAUL_SAVE_PEER_NOTE;
// One kind byte and four 32-bit integers: 1 + 4 * 4 = 17. The library record starts right after
// them.
constexpr size_t kHeaderBytes = 17;

// Files written and read by the .NET binary serializer (Mono's), through the
// C# peer in tests/save/peer.
class InteropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing note leaves mono_ empty, which leads to the skip, and a skip in SetUp keeps the
    // test body from running.
    std::ifstream note(kMonoNote);
    std::getline(note, mono_);
    if (mono_.empty() || !std::filesystem::exists(kPeer))
      GTEST_SKIP() << "mono-mcs not installed: interop with the .NET binary serializer not tested";
  }

  // Runs the peer; its standard output, or a failed test.
  std::string Peer(const std::vector<std::string>& args) {
    // Arguments go between single quotes with no escaping, so they must not contain a quote
    // themselves.
    std::string command = "'" + mono_ + "' '" + kPeer + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    // The peer's error text joins its output, so the failure message below can show it.
    command += " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    // EXPECT does not leave the function, so a null pipe has to be caught here, before fread.
    if (!pipe) return out;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    EXPECT_EQ(pclose(pipe), 0) << command << "\n" << out;
    return out;
  }

  // Joins with commas: {true, false} gives true,false. std::to_string would turn a bool into 1 or
  // 0, hence the branch.
  template <class T, size_t N>
  static std::string List(const std::array<T, N>& values) {
    std::string s;
    for (size_t i = 0; i < N; ++i) {
      if (i) s += ",";
      if constexpr (std::is_same_v<T, bool>)
        s += values[i] ? "true" : "false";
      else
        s += std::to_string(values[i]);
    }
    return s;
  }

  // Nine significant digits are enough to get the same float back: 0.1f is sent as 0.100000001,
  // where std::to_string would stop at six decimals.
  static std::string FloatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
  }

  // The record as the peer's name=value arguments.
  static std::vector<std::string> Assignments(const SerializationData& r) {
    std::vector<std::string> out;
    for (const SaveMember& m : SaveRecordLayout::kMembers) {
      std::string v;
      // For the scalar kinds the table entry holds a pointer to the record's field; each array
      // kind stands for one field, which is named directly.
      switch (m.kind) {
        case SaveMemberKind::Int32:
          v = std::to_string(r.*m.int32Field);
          break;
        case SaveMemberKind::Single:
          v = FloatText(r.*m.singleField);
          break;
        case SaveMemberKind::Boolean:
          v = r.*m.boolField ? "true" : "false";
          break;
        case SaveMemberKind::HelicopterFlags:
          v = List(r.helicoptersUnlocked);
          break;
        case SaveMemberKind::LevelStars:
          v = List(r.levels);
          break;
        case SaveMemberKind::TipFlags:
          v = List(r.showTips);
          break;
        case SaveMemberKind::PartGrid:
          // The rows follow one another in one flat list, so 12 helicopters of 6 parts give 72
          // values. ParsePeer cuts them apart again.
          for (const auto& row : r.helicopterParts) v += (v.empty() ? "" : ",") + List(row);
          break;
      }
      out.push_back(std::string(m.name) + "=" + v);
    }
    return out;
  }

  // Stores the first N items but counts all of them, so the caller can notice a list that is too
  // long: 1,2,3 into two places stores 1 and 2 and sets count to 3.
  template <class T, size_t N>
  static void ParseList(const std::string& text, std::array<T, N>& into, size_t& count) {
    std::stringstream in(text);
    std::string item;
    count = 0;
    while (std::getline(in, item, ',')) {
      if (count < N) {
        if constexpr (std::is_same_v<T, bool>)
          into[count] = item == "true";
        else
          into[count] = std::stoi(item);
      }
      ++count;
    }
  }

  // The peer's "read" output back into a record; every field must be there.
  static SerializationData ParsePeer(const std::string& text) {
    SerializationData r;
    std::stringstream in(text);
    std::string line;
    int seen = 0;
    while (std::getline(in, line)) {
      size_t eq = line.find('=');
      // Lines without an equals sign, such as messages from the peer's error stream, are not
      // assignments.
      if (eq == std::string::npos) continue;
      std::string name = line.substr(0, eq), value = line.substr(eq + 1);
      int i = SaveRecordLayout::Find(name);
      if (i < 0) {
        ADD_FAILURE() << "peer printed " << line;
        continue;
      }
      ++seen;
      const SaveMember& m = SaveRecordLayout::kMembers[i];
      size_t count = 0;
      switch (m.kind) {
        case SaveMemberKind::Int32:
          r.*m.int32Field = std::stoi(value);
          break;
        case SaveMemberKind::Single:
          r.*m.singleField = std::strtof(value.c_str(), nullptr);
          break;
        case SaveMemberKind::Boolean:
          r.*m.boolField = value == "true";
          break;
        case SaveMemberKind::HelicopterFlags:
          ParseList(value, r.helicoptersUnlocked, count);
          EXPECT_EQ(count, 12u);
          break;
        case SaveMemberKind::LevelStars:
          ParseList(value, r.levels, count);
          EXPECT_EQ(count, 100u);
          break;
        case SaveMemberKind::TipFlags:
          ParseList(value, r.showTips, count);
          EXPECT_EQ(count, 18u);
          break;
        case SaveMemberKind::PartGrid: {
          std::array<int32_t, 72> cells{};
          ParseList(value, cells, count);
          EXPECT_EQ(count, 72u);
          // Cell 13 belongs to row 13 / 6 = 2 and column 13 % 6 = 1.
          for (int c = 0; c < 72; ++c) r.helicopterParts[c / 6][c % 6] = cells[c];
          break;
        }
      }
    }
    // r starts with default values, so a member the peer left out could pass for a correct one;
    // the count shows the gap.
    EXPECT_EQ(seen, SaveRecordLayout::kMemberCount) << text;
    return r;
  }

  NrbfReader::Result ReadPeerFile(const std::vector<std::string>& args) {
    // args[0] is the peer's command and args[1] the path it writes to, so the list needs at least
    // these two.
    Peer(args);
    return NrbfReader::Read(TempDir::Read(args[1]));
  }

  static void ExpectSameCells(const SerializationData& got, const SerializationData& want) {
    for (int h = 0; h < SerializationData::kHelicopterCount; ++h)
      for (int p = 0; p < SerializationData::kPartColumns; ++p)
        EXPECT_EQ(got.helicopterParts[h][p], want.helicopterParts[h][p]) << "cell " << h << "," << p;
  }

  TempDir dir;
  std::string mono_;  // from the build's note
};

TEST_F(InteropTest, FilesOfTheSerializerReadFieldByField) {
  for (const SerializationData& want : {SerializationData{}, EveryFieldChanged()}) {
    std::vector<std::string> args = {"write", dir / "peer.gd"};
    // The default record is requested with no values, so the peer's own defaults are compared with
    // those of SerializationData.
    if (!(want == SerializationData{})) {
      std::vector<std::string> values = Assignments(want);
      args.insert(args.end(), values.begin(), values.end());
    }
    NrbfReader::Result r = ReadPeerFile(args);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.record, want);
    ExpectSameCells(r.record, want);
  }
}

TEST_F(InteropTest, TheSerializerReadsOurFilesFieldByField) {
  for (const SerializationData& r : {SerializationData{}, EveryFieldChanged()}) {
    TempDir::Write(dir / "ours.gd", NrbfWriter::Write(r));
    SerializationData back = ParsePeer(Peer({"read", dir / "ours.gd"}));
    EXPECT_EQ(back, r);
    ExpectSameCells(back, r);
  }
}

// Byte for byte the serializer's own output, but for the library's name.
TEST_F(InteropTest, OurFileIsWhatTheSerializerWritesApartFromTheLibraryName) {
  std::vector<std::string> args = {"write", dir / "peer.gd"};
  std::vector<std::string> values = Assignments(EveryFieldChanged());
  args.insert(args.end(), values.begin(), values.end());
  Peer(args);
  auto withoutLibrary = [](std::vector<uint8_t> f) {
    // Library record: kind, id, then a name shorter than 128 bytes.
    size_t length = 1 + 4 + 1 + f.at(kHeaderBytes + 5);
    // A name of 20 bytes gives a length of 1 + 4 + 1 + 20 = 26, so bytes 17 to 42 go. From 128
    // bytes on, the name's length would take a second byte.
    f.erase(f.begin() + kHeaderBytes, f.begin() + kHeaderBytes + length);
    return f;
  };
  EXPECT_EQ(withoutLibrary(NrbfWriter::Write(EveryFieldChanged())), withoutLibrary(TempDir::Read(dir / "peer.gd")));
}

TEST_F(InteropTest, MembersReorderedAddedOrMissingUnderTheSameClassName) {
  const SerializationData r = EveryFieldChanged();
  const std::vector<std::string> names = MemberNamesExcept({});
  auto join = [](const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& n : v) s += (s.empty() ? "" : ",") + n;
    return s;
  };
  auto shaped = [&](const std::vector<std::string>& order) {
    std::vector<std::string> args = {"shaped", dir / "shaped.gd", "order=" + join(order)};
    std::vector<std::string> values = Assignments(r);
    args.insert(args.end(), values.begin(), values.end());
    return ReadPeerFile(args);
  };

  std::vector<std::string> reversed(names.rbegin(), names.rend());
  NrbfReader::Result back = shaped(reversed);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.record, r);

  std::vector<std::string> extra = names;
  // The next insert, at the front, moves history from index 2 to 3. The reader has to step over
  // each extra value exactly, or the members after it would be read from the wrong place.
  extra.insert(extra.begin() + 2, "arr:history");
  extra.insert(extra.begin(), "str:motto");
  extra.push_back("int:bonusGold");
  back = shaped(extra);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.record, r);

  const std::vector<std::string> missing = {"gold", "levels", "helicopterParts", "musicVolume"};
  back = shaped(MemberNamesExcept(missing));
  ASSERT_TRUE(back.ok) << back.error;
  // Members left out of the file must come back with their defaults, not with the values in r.
  EXPECT_EQ(back.record, WithDefaults(r, missing));
}

}  // namespace
}  // namespace hh
