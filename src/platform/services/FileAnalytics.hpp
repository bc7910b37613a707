#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.hpp"

namespace hh {

// Analytics kept on this machine: one JSON object a line appended to a file in
// the data directory, {"event": ..., "param": ..., "value": ..., "frame": N}.
// Events are stamped with the frame, not the clock, so that the same run
// writes the same lines. The events of this run are also kept for the report.
// A file that cannot be written is reported once on stderr; the events are
// still kept in memory.
class FileAnalytics : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  struct Event {
    std::string name;
    std::string param;
    std::string value;
    uint64_t frame = 0;
  };

  explicit FileAnalytics(std::string fileName = kFileName) : fileName_(std::move(fileName)) {}

  using AnalyticsService::LogEvent;
  void LogEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) override;

  const std::vector<Event>& Events() const { return events_; }
  // The event as its line of the file, without the line end.
  static std::string Line(const Event& event);

 private:
  void Append(const std::string& line);

  std::string fileName_;
  std::vector<Event> events_;
  bool warned_ = false;
};

}  // namespace hh
