/*
 * Points Storage at a newly made directory and reloads Settings from it, so a test starts without
 * stored data and can plant its own settings file.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/device/Settings.hpp"
#include "platform/device/Storage.hpp"

namespace hh {

// A fresh, empty data directory for one test, removed afterwards.
class TempDataDir {
 public:
  TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hh-data-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the real directory name is known only after
    // this call.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary directory";
    dir_ = pattern;
    std::string error;
    EXPECT_TRUE(Storage::SetDataDir(dir_, &error)) << error;
    Settings::Reload();
  }
  ~TempDataDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& path() const { return dir_; }

  void WriteSettings(const std::string& json) const {
    std::string error;
    EXPECT_TRUE(Storage::WriteTextAtomic(Settings::kFileName, json, &error)) << error;
    Settings::Reload();
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace hh
