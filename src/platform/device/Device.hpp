#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hh {

// What the game asks of the machine it runs on. Headless runs and tests make
// it inert where it would reach outside the process: links are only noted.
class Device {
 public:
  static constexpr int kFirstDay = 1;
  static constexpr int kLastDay = 366;

  static void SetHeadless(bool headless);
  static bool IsHeadless();

  static void KeepScreenAwake(bool awake);
  static bool IsScreenKeptAwake();

  // Opens an http or https link in the player's browser and returns true;
  // anything else is refused, so a bad link can never start a local program.
  // Headless, the link is only noted. Every link opened is listed in OpenedUrls.
  static bool OpenURL(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();
  static void ClearOpenedUrls();

  // Ends the run at the end of the current frame.
  static void Quit();

  // Local calendar day, 1..366, unless pinned for a repeatable run.
  static int DayOfYear();
  // Pinned to kFirstDay..kLastDay; ClearToday goes back to the calendar.
  static void SetToday(int day);
  static void ClearToday();

  static constexpr bool IsMobile() { return false; }
};

}  // namespace hh
