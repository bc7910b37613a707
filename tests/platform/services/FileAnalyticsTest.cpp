/*
 * Logs events into a temporary data folder and checks both copies: the file, read back line by
 * line as JSON, and the list in memory. The folder object comes first in each test, before
 * anything is written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../device/TempDataDir.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Storage.hpp"
#include "platform/services/FileAnalytics.hpp"

namespace hh {
namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // With exceptions off a bad line gives a discarded value, so it is reported with its text and
    // reading goes on.
    lines.push_back(nlohmann::json::parse(line, nullptr, false));
    EXPECT_FALSE(lines.back().is_discarded()) << line;
  }
  return lines;
}

TEST(FileAnalyticsTest, EachEventIsAppendedAsOneParseableLineStampedWithTheFrame) {
  TempDataDir data;
  // The newline at the end lets the next appended event start on its own line.
  ASSERT_TRUE(Storage::WriteTextAtomic(FileAnalytics::kFileName, R"({"event":"earlier run"})" "\n"));
  Runtime rt;
  FileAnalytics analytics;
  rt.Frame(0.02f);
  analytics.LogEvent("kel_level_begin", "level", 0);
  rt.Frame(0.02f);
  rt.Frame(0.02f);
  analytics.LogEvent("kel_level_end", "result", "won \"3\" stars\n");

  const auto lines = ReadLines(Storage::Path(FileAnalytics::kFileName));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "earlier run") << "earlier lines are kept";
  EXPECT_EQ(lines[1], (nlohmann::json{{"event", "kel_level_begin"}, {"param", "level"}, {"value", "0"}, {"frame", 1}}));
  // The quotes and the newline are escaped in the file; a raw newline would split this event over
  // two lines.
  EXPECT_EQ(lines[2]["value"], "won \"3\" stars\n");
  EXPECT_EQ(lines[2]["frame"], 3);

  ASSERT_EQ(analytics.Events().size(), 2u) << "only this run's events are kept in memory";
  EXPECT_EQ(analytics.Events()[1].name, "kel_level_end");
  EXPECT_EQ(FileAnalytics::Line(analytics.Events()[0]),
            R"({"event":"kel_level_begin","param":"level","value":"0","frame":1})");
}

TEST(FileAnalyticsTest, AnUnwritableFileWarnsOnceAndKeepsTheEvents) {
  TempDataDir data;
  // A folder under the file's name makes opening it for writing fail.
  std::filesystem::create_directory(data.path() / FileAnalytics::kFileName);
  FileAnalytics analytics;
  testing::internal::CaptureStderr();
  analytics.LogEvent("a", "p", "1");
  analytics.LogEvent("b", "p", "2");
  const std::string warning = testing::internal::GetCapturedStderr();
  // Two events fail to be written, yet only one line is printed.
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
  EXPECT_EQ(analytics.Events().size(), 2u);
}

}  // namespace
}  // namespace hh
