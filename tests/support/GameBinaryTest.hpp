#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hh::testing {

// The built game run as a player runs it, from a fresh folder of the test's
// own that is kept when the test fails, so what the runs wrote can be read.
class GameBinaryTest : public ::testing::Test {
 protected:
  explicit GameBinaryTest(const std::string& folder) : dir(FreshFolder(folder)) {}

  // A new folder in the temp directory whose name starts with prefix. Unique:
  // other checkouts on the same machine run the same tests at the same time.
  static std::filesystem::path FreshFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a folder like " << pattern;
    return pattern;
  }

  void SetUp() override { std::filesystem::create_directories(dir / "data"); }
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(dir);
  }

  // The exit code; what the run printed goes to the two files in dir.
  int Run(const std::string& args, const std::string& out = "out.txt", const std::string& err = "err.txt") const {
    const std::string command =
        "cd '" + dir.string() + "' && '" + HELIHAUL_BINARY + "' " + args + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A file's text; a relative path is in dir.
  std::string Read(const std::filesystem::path& p) const {
    std::ifstream in(p.is_absolute() ? p : dir / p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string Script(const std::string& name) {
    return std::string(HELIHAUL_SOURCE_DIR) + "/tests/scripts/" + name;
  }
  std::string DataDir(const std::string& name = "data") const { return "--data-dir '" + (dir / name).string() + "'"; }

  std::filesystem::path dir;
};

}  // namespace hh::testing
