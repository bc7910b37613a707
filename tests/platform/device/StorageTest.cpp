/*
 * Tests the file layer under saves and settings, each test in its own temporary data directory.
 * Whole-file writes go to a temporary name first and then take the place of the target, so a
 * reader finds either the old contents or the new. The tests check this with simulated failures,
 * leftover temporaries and planted links, looking at the disk directly with std::filesystem.
 * Others cover bounded reads, refused names and changes of the data directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TempDataDir.hpp"
#include "platform/device/Storage.hpp"

namespace hh {
namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
 protected:
  // A failed read gives the fallback text instead of throwing, so a lost file shows up as a
  // mismatch in the comparison.
  std::string ReadOrEmpty(const char* name) { return Storage::ReadText(name).value_or(""); }
  TempDataDir data;
};

TEST_F(StorageTest, AtomicWriteRoundTripsBytesAndReplacesWithoutLeftovers) {
  // Zero bytes, a line break and 0xff would expose code that treats the data as a C string or as
  // text.
  const std::vector<uint8_t> bytes = {0, 1, 2, 0xff, 0, '\n', 0x7f};
  std::string error;
  ASSERT_TRUE(Storage::WriteBytesAtomic("save.dat", bytes, &error)) << error;
  EXPECT_EQ(Storage::ReadBytes("save.dat"), bytes);

  ASSERT_TRUE(Storage::WriteTextAtomic("save.dat", "second", &error)) << error;
  EXPECT_EQ(ReadOrEmpty("save.dat"), "second");
  EXPECT_TRUE(Storage::WriteTextAtomic("empty", "", &error)) << error;
  // A file without bytes must read as an empty vector, which differs from the empty optional of a
  // failed read.
  EXPECT_EQ(Storage::ReadBytes("empty"), std::vector<uint8_t>{});

  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(data.path())) files.push_back(entry.path().filename().string());
  // Directory iteration has no defined order, so the names are sorted before they are compared.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"empty", "save.dat"}));
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFileAndSaysWhy) {
  std::string error;
  ASSERT_TRUE(Storage::WriteTextAtomic("save.dat", "old contents", &error)) << error;
  Storage::SimulateWriteFailure();  // the disk fills half way
  error.clear();
  EXPECT_FALSE(Storage::WriteTextAtomic("save.dat", "new contents that never land", &error));
  // The message names the temporary file, as that is the one being written when the failure
  // strikes. The rest of its name varies, so only the start is compared.
  EXPECT_NE(error.find((data.path() / "save.dat.tmp.").string()), std::string::npos) << error;
  EXPECT_EQ(ReadOrEmpty("save.dat"), "old contents");
  EXPECT_EQ(fs::directory_iterator(data.path())->path().filename(), "save.dat") << "the half-written file is gone";
  EXPECT_TRUE(Storage::WriteTextAtomic("save.dat", "recovered", &error)) << "only one write fails: " << error;
}

// What a write killed half way, or someone else, left under temporary names
// neither blocks the next write nor survives it.
TEST_F(StorageTest, LeftoverTemporaryFilesAreClearedByTheNextWrite) {
  // Temporaries may carry the bare suffix or two further numbers, and those of other processes
  // have to be recognised too.
  const std::vector<std::string> leftovers = {"save.dat.tmp", "save.dat.tmp.99999.1", "save.dat.tmp.1.2"};
  for (const std::string& name : leftovers) std::ofstream(data.path() / name) << "half";
  fs::create_directory(data.path() / "save.dat.tmp.7.7");  // cannot be removed, must not be in the way either
  // Begins like a temporary of save.dat but has no dot after "tmp", so a cleanup that matched the
  // bare prefix would wrongly delete it.
  std::ofstream(data.path() / "save.dat.tmpfile") << "someone else's";

  std::string error;
  ASSERT_TRUE(Storage::WriteTextAtomic("save.dat", "whole", &error)) << error;
  EXPECT_EQ(ReadOrEmpty("save.dat"), "whole");
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(data.path() / name)) << name;
  EXPECT_TRUE(fs::exists(data.path() / "save.dat.tmpfile")) << "only temporaries of save.dat go";
}

// A link planted in the data folder must never carry a write outside it.
TEST_F(StorageTest, LinksPlantedUnderTheGamesNamesAreNeverWrittenThrough) {
  // Lies beside the data directory, and borrows that directory's name to keep parallel runs apart.
  const fs::path victim = data.path().parent_path() / ("hh-victim-" + data.path().filename().string());
  std::ofstream(victim) << "keep";
  auto victimText = [&] {
    std::string text;
    std::getline(std::ifstream(victim), text);
    return text;
  };
  // The three links cover the three ways out: the temporary name, the final name and the target of
  // an append.
  fs::create_symlink(victim, data.path() / "save.dat.tmp");
  fs::create_symlink(victim, data.path() / "save.dat");
  fs::create_symlink(victim, data.path() / "events.jsonl");

  std::string error;
  EXPECT_TRUE(Storage::WriteTextAtomic("save.dat", "mine", &error)) << error;
  EXPECT_FALSE(fs::is_symlink(data.path() / "save.dat")) << "the link is replaced, not followed";
  EXPECT_EQ(ReadOrEmpty("save.dat"), "mine");
  // An append has to open the existing file and cannot replace it, so here a link means failure,
  // unlike in the atomic write above.
  EXPECT_FALSE(Storage::Append("events.jsonl", "line\n", &error));
  EXPECT_NE(error.find("events.jsonl"), std::string::npos) << error;
  EXPECT_EQ(victimText(), "keep");

  ASSERT_TRUE(Storage::Append("own.jsonl", "a\n", &error)) << error;
  ASSERT_TRUE(Storage::Append("own.jsonl", "b\n", &error)) << error;
  EXPECT_EQ(ReadOrEmpty("own.jsonl"), "a\nb\n");
  // Files are created readable and writable by their owner alone, both by appends and by atomic
  // writes.
  EXPECT_EQ(fs::status(data.path() / "own.jsonl").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(data.path() / "save.dat").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // The victim is outside the data directory, so the test removes it itself.
  fs::remove(victim);
}

TEST_F(StorageTest, BoundedReadsStopAtTheLimitAndTellMissingFromUnopenable) {
  std::ofstream(data.path() / "four") << "four";
  // The link points to itself, so it exists as an entry but can never be opened.
  fs::create_symlink("loop", data.path() / "loop");
  struct Case {
    fs::path path;
    uintmax_t limit;
    Storage::ReadStatus status;
  };
  // The limit is inclusive: four bytes pass with a limit of 4 and fail with 3. /dev/zero never
  // ends and has no useful size to ask for, so the limit must hold while reading.
  const std::vector<Case> cases = {
      {data.path() / "four", 4, Storage::ReadStatus::ok},
      {data.path() / "four", 3, Storage::ReadStatus::tooLarge},
      {"/dev/zero", 1 << 20, Storage::ReadStatus::tooLarge},
      {data.path() / "absent", 10, Storage::ReadStatus::missing},
      {data.path() / "loop", 10, Storage::ReadStatus::cannotOpen},
      {data.path(), 10, Storage::ReadStatus::cannotOpen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string() + " limit " + std::to_string(c.limit));
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_EQ(Storage::ReadFileLimited(c.path, c.limit, bytes, &error), c.status) << error;
    // On any status but ok the buffer stays empty, so callers cannot mistake part of a file for
    // the whole.
    EXPECT_EQ(bytes.size(), c.status == Storage::ReadStatus::ok ? 4u : 0u);
  }
  EXPECT_TRUE(Storage::Present("loop")) << "a link that cannot be opened is still something there";
  EXPECT_FALSE(Storage::Present("absent"));
}

TEST_F(StorageTest, RefusedWritesTouchNothing) {
  std::string error;
  ASSERT_TRUE(Storage::WriteTextAtomic("a", "alpha", &error)) << error;
  Storage::RefuseWrites("the folder is someone else's");
  EXPECT_FALSE(Storage::WriteTextAtomic("a", "beta", &error));
  // The reason given to RefuseWrites comes back word for word as the error of each refused write.
  EXPECT_EQ(error, "the folder is someone else's");
  // Append, Rename and Delete are covered as well, since each changes the directory by its own
  // path. They also accept a null error pointer.
  EXPECT_FALSE(Storage::Append("b", "x", nullptr));
  EXPECT_FALSE(Storage::Rename("a", "c", nullptr));
  EXPECT_FALSE(Storage::Delete("a", nullptr));
  Storage::RefuseWrites("");
  EXPECT_EQ(ReadOrEmpty("a"), "alpha");
  EXPECT_FALSE(Storage::Exists("b"));
}

TEST_F(StorageTest, NamesThatCouldLeaveTheDirectoryAreRefused) {
  // A file one level up that a climbing name would reach.
  const fs::path outside = data.path().parent_path() / "hh-outside-victim";
  std::ofstream(outside) << "keep";

  // The rule is stricter than climbing alone requires: "x..y" goes nowhere but is refused as well.
  // The explicit length of 3 keeps the zero byte in the last name, which a C call would read as
  // just "a".
  const std::vector<std::string> names = {
      "", ".", "..", "../hh-outside-victim", "a/b", (data.path() / "absolute").string(), "a\\b", "x..y",
      std::string("a\0b", 3)};
  for (const std::string& name : names) {
    SCOPED_TRACE("name \"" + name + "\"");
    std::string error;
    EXPECT_FALSE(Storage::IsValidName(name));
    // A refused name gives an empty path, so callers can tell it apart from a real location.
    EXPECT_TRUE(Storage::Path(name).empty());
    EXPECT_FALSE(Storage::Exists(name));
    EXPECT_FALSE(Storage::ReadBytes(name).has_value());
    EXPECT_FALSE(Storage::WriteTextAtomic(name, "x", &error));
    // The wording is checked because a missing folder or file would also make the write fail, but
    // for another reason.
    EXPECT_NE(error.find("not a plain file name"), std::string::npos) << error;
    EXPECT_FALSE(Storage::Delete(name, nullptr));
    EXPECT_FALSE(Storage::Rename(name, "ok", nullptr));
    // Rename is tried with the bad name on either side, as both the source and the target could
    // reach outside.
    EXPECT_FALSE(Storage::Rename("ok", name, nullptr));
    EXPECT_FALSE(Storage::Copy(name, "ok", nullptr));
  }
  for (const char* name : {"settings.json", ".hidden", "save.dat.bak", "a b"}) EXPECT_TRUE(Storage::IsValidName(name)) << name;

  std::string kept;
  std::getline(std::ifstream(outside), kept);
  EXPECT_EQ(kept, "keep");
  fs::remove(outside);
}

TEST_F(StorageTest, DataDirOverrideCreatesMissingFoldersAndRefusesImpossibleOnes) {
  // Neither "run" nor "one" exists yet, so both levels have to be created.
  const fs::path nested = data.path() / "run" / "one";
  std::string error;
  ASSERT_TRUE(Storage::SetDataDir(nested, &error)) << error;
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(Storage::Path("x"), nested / "x");
  ASSERT_TRUE(Storage::WriteTextAtomic("x", "here", &error)) << error;
  EXPECT_TRUE(fs::exists(nested / "x"));

  std::ofstream(data.path() / "plainfile") << "not a folder";
  // A plain file cannot serve as the folder or as the parent of one, and an empty path names
  // nothing.
  for (const fs::path& bad : {data.path() / "plainfile", data.path() / "plainfile" / "below", fs::path()}) {
    SCOPED_TRACE(bad.string());
    error.clear();
    EXPECT_FALSE(Storage::SetDataDir(bad, &error));
    EXPECT_FALSE(error.empty());
    // The switch happens only on success, so a failed call cannot leave storage without a
    // directory.
    EXPECT_EQ(Storage::DataDir(), nested) << "a refused folder leaves the old one in use";
  }
}

TEST_F(StorageTest, RenameCopyAndDelete) {
  std::string error;
  ASSERT_TRUE(Storage::WriteTextAtomic("a", "alpha", &error)) << error;
  ASSERT_TRUE(Storage::WriteTextAtomic("b", "beta", &error)) << error;

  EXPECT_TRUE(Storage::Copy("a", "c", &error)) << error;
  EXPECT_EQ(ReadOrEmpty("c"), "alpha");

  // The target already exists with "beta" in it, and Rename replaces it without asking.
  EXPECT_TRUE(Storage::Rename("a", "b", &error)) << error;
  EXPECT_FALSE(Storage::Exists("a"));
  EXPECT_EQ(ReadOrEmpty("b"), "alpha");

  EXPECT_TRUE(Storage::Delete("b", &error)) << error;
  EXPECT_FALSE(Storage::Exists("b"));
  // Delete promises that the file is absent afterwards, so repeating it succeeds. Rename and Copy
  // need their source and report an error without one.
  EXPECT_TRUE(Storage::Delete("b", &error)) << "already gone counts as deleted";

  // Emptied before each failing call, so that a message found afterwards must come from that call.
  error.clear();
  EXPECT_FALSE(Storage::Rename("missing", "d", &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(Storage::Copy("missing", "d", &error));
  EXPECT_FALSE(error.empty());
  // Neither failed call may leave a file behind under the target name.
  EXPECT_FALSE(Storage::Exists("d"));
}

}  // namespace
}  // namespace hh
