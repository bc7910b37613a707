#include "FileAnalytics.hpp"

#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/core/Runtime.hpp"
#include "platform/device/Storage.hpp"

namespace hh {

std::string FileAnalytics::Line(const Event& event) {
  // Ordered, so that the lines read in the same order as they are documented.
  nlohmann::ordered_json line;
  line["event"] = event.name;
  line["param"] = event.param;
  line["value"] = event.value;
  line["frame"] = event.frame;
  return line.dump();
}

void FileAnalytics::LogEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) {
  const uint64_t frame = Runtime::HasCurrent() ? Runtime::Current().clock().frameCount : 0;
  events_.push_back(Event{name, paramName, paramValue, frame});
  Append(Line(events_.back()));
}

void FileAnalytics::Append(const std::string& line) {
  // One write per line, so that a crash leaves at worst a torn last line.
  std::string error;
  if (Storage::Append(fileName_, line + "\n", &error)) return;
  if (!warned_) {
    std::cerr << "analytics: " << error << std::endl;
    warned_ = true;
  }
}

}  // namespace hh
