/*
 * Keeps the process-wide device state and passes requests on to SDL, the C library clock or the
 * current runtime. Headless mode skips the SDL calls but still records what was asked, so the
 * query methods answer the same way in both modes.
 */
#include "Device.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <iostream>

#include <SDL.h>

#include "platform/core/Runtime.hpp"

namespace hh {

namespace {

struct DeviceState {
  bool headless = false;
  bool screenKeptAwake = false;
  int pinnedDay = 0;  // 0: follow the calendar
  std::vector<std::string> openedUrls;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; });
}

bool IsWebUrl(std::string_view url) {
  if (HasControlCharacter(url)) return false;
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    // A scheme with nothing after it names no page.
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

}  // namespace

void Device::SetHeadless(bool headless) { State().headless = headless; }
bool Device::IsHeadless() { return State().headless; }

void Device::KeepScreenAwake(bool awake) {
  State().screenKeptAwake = awake;
  if (State().headless) return;
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool Device::IsScreenKeptAwake() { return State().screenKeptAwake; }

// The link is checked before the headless flag is looked at, so a headless run refuses the same
// links. One that SDL fails to open is not listed.
bool Device::OpenURL(std::string_view url) {
  if (!IsWebUrl(url)) {
    std::cerr << "device: refusing to open \"" << url << "\": only http and https links are opened" << std::endl;
    return false;
  }
  std::string link(url);
  if (!State().headless && SDL_OpenURL(link.c_str()) != 0) {
    std::cerr << "device: cannot open " << link << ": " << SDL_GetError() << std::endl;
    return false;
  }
  State().openedUrls.push_back(std::move(link));
  return true;
}

const std::vector<std::string>& Device::OpenedUrls() { return State().openedUrls; }
void Device::ClearOpenedUrls() { State().openedUrls.clear(); }

void Device::Quit() {
  // Without a current runtime there is no run to end, and the call does nothing.
  if (Runtime::HasCurrent()) Runtime::Current().RequestQuit();
}

int Device::DayOfYear() {
  if (State().pinnedDay != 0) return State().pinnedDay;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return kFirstDay;
  return local.tm_yday + kFirstDay;  // tm_yday counts from 0
}

// Clamping also keeps 0, the mark for "not pinned", out of the field: 0 pins day 1 and 400 pins
// day 366.
void Device::SetToday(int day) { State().pinnedDay = std::clamp(day, kFirstDay, kLastDay); }
void Device::ClearToday() { State().pinnedDay = 0; }

}  // namespace hh
