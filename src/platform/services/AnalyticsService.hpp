#pragma once
#include <string>

namespace hh {

// Game events with one named parameter, e.g. ("kel_level_begin", "level", "0").
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(const std::string& name, const std::string& paramName, const std::string& paramValue) = 0;
  void LogEvent(const std::string& name, const std::string& paramName, int paramValue) {
    LogEvent(name, paramName, std::to_string(paramValue));
  }
};

}  // namespace hh
