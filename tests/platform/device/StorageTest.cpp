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
  std::string ReadOrEmpty(const char* name) { return Storage::ReadText(name).value_or(""); }
  TempDataDir data;
};

TEST_F(StorageTest, AtomicWriteRoundTripsBytesAndReplacesWithoutLeftovers) {
  const std::vector<uint8_t> bytes = {0, 1, 2, 0xff, 0, '\n', 0x7f};
  std::string error;
  ASSERT_TRUE(Storage::WriteBytesAtomic("save.dat", bytes, &error)) << error;
  EXPECT_EQ(Storage::ReadBytes("save.dat"), bytes);

  ASSERT_TRUE(Storage::WriteTextAtomic("save.dat", "second", &error)) << error;
  EXPECT_EQ(ReadOrEmpty("save.dat"), "second");
  EXPECT_TRUE(Storage::WriteTextAtomic("empty", "", &error)) << error;
  EXPECT_EQ(Storage::ReadBytes("empty"), std::vector<uint8_t>{});

  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(data.path())) files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"empty", "save.dat"}));
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFileAndSaysWhy) {
  struct Case {
    const char* what;
    std::function<void()> breakNextWrite;
    bool leavesTempFile;
  };
  const fs::path temp = data.path() / (std::string("save.dat") + Storage::kTempSuffix);
  const std::vector<Case> cases = {
      {"disk fills half way", [] { Storage::SimulateWriteFailure(); }, false},
      {"something in the way of the temporary file", [&] { fs::create_directory(temp); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    ASSERT_TRUE(Storage::WriteTextAtomic("save.dat", "old contents", &error)) << error;
    c.breakNextWrite();

    error.clear();
    EXPECT_FALSE(Storage::WriteTextAtomic("save.dat", "new contents that never land", &error));
    EXPECT_NE(error.find(temp.string()), std::string::npos) << error;
    EXPECT_EQ(ReadOrEmpty("save.dat"), "old contents");
    EXPECT_EQ(fs::exists(temp), c.leavesTempFile);

    fs::remove_all(temp);
    EXPECT_TRUE(Storage::WriteTextAtomic("save.dat", "recovered", &error)) << "only one write fails: " << error;
  }
}

TEST_F(StorageTest, NamesThatCouldLeaveTheDirectoryAreRefused) {
  // A file one level up that a climbing name would reach.
  const fs::path outside = data.path().parent_path() / "hh-outside-victim";
  std::ofstream(outside) << "keep";

  const std::vector<std::string> names = {
      "", ".", "..", "../hh-outside-victim", "a/b", (data.path() / "absolute").string(), "a\\b", "x..y",
      std::string("a\0b", 3)};
  for (const std::string& name : names) {
    SCOPED_TRACE("name \"" + name + "\"");
    std::string error;
    EXPECT_FALSE(Storage::IsValidName(name));
    EXPECT_TRUE(Storage::Path(name).empty());
    EXPECT_FALSE(Storage::Exists(name));
    EXPECT_FALSE(Storage::ReadBytes(name).has_value());
    EXPECT_FALSE(Storage::WriteTextAtomic(name, "x", &error));
    EXPECT_NE(error.find("not a plain file name"), std::string::npos) << error;
    EXPECT_FALSE(Storage::Delete(name, nullptr));
    EXPECT_FALSE(Storage::Rename(name, "ok", nullptr));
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
  const fs::path nested = data.path() / "run" / "one";
  std::string error;
  ASSERT_TRUE(Storage::SetDataDir(nested, &error)) << error;
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(Storage::Path("x"), nested / "x");
  ASSERT_TRUE(Storage::WriteTextAtomic("x", "here", &error)) << error;
  EXPECT_TRUE(fs::exists(nested / "x"));

  std::ofstream(data.path() / "plainfile") << "not a folder";
  for (const fs::path& bad : {data.path() / "plainfile", data.path() / "plainfile" / "below", fs::path()}) {
    SCOPED_TRACE(bad.string());
    error.clear();
    EXPECT_FALSE(Storage::SetDataDir(bad, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Storage::DataDir(), nested) << "a refused folder leaves the old one in use";
  }
}

TEST_F(StorageTest, RenameCopyAndDelete) {
  std::string error;
  ASSERT_TRUE(Storage::WriteTextAtomic("a", "alpha", &error)) << error;
  ASSERT_TRUE(Storage::WriteTextAtomic("b", "beta", &error)) << error;

  EXPECT_TRUE(Storage::Copy("a", "c", &error)) << error;
  EXPECT_EQ(ReadOrEmpty("c"), "alpha");

  EXPECT_TRUE(Storage::Rename("a", "b", &error)) << error;
  EXPECT_FALSE(Storage::Exists("a"));
  EXPECT_EQ(ReadOrEmpty("b"), "alpha");

  EXPECT_TRUE(Storage::Delete("b", &error)) << error;
  EXPECT_FALSE(Storage::Exists("b"));
  EXPECT_TRUE(Storage::Delete("b", &error)) << "already gone counts as deleted";

  error.clear();
  EXPECT_FALSE(Storage::Rename("missing", "d", &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(Storage::Copy("missing", "d", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Storage::Exists("d"));
}

}  // namespace
}  // namespace hh
