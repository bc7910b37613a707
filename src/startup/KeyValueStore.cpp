/*
 * Reads a text of Key=integer lines into a map and answers lookups from it, with a fallback for
 * keys it lacks. Read fetches the stored text and hands it to Parse, which reports a bad line and
 * goes on, so one damaged entry does not cost the rest.
 */
#include "KeyValueStore.hpp"

#include <charconv>
#include <cstdio>
#include <optional>

#include "platform/device/Storage.hpp"

namespace hh {

namespace {

std::string_view Trim(std::string_view s) {
  // The carriage return is included so that lines ending in \r\n parse too.
  constexpr std::string_view kSpace = " \t\r";
  size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  size_t last = s.find_last_not_of(kSpace);
  return s.substr(first, last - first + 1);
}

std::optional<int32_t> WholeNumber(std::string_view s) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The number must fill the whole text: "12x", an empty value and one too large for 32 bits are
  // all refused.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}

}  // namespace

KeyValueStore KeyValueStore::Read() {
  std::optional<std::string> text = Storage::ReadText(kFileName);
  return text ? Parse(*text) : KeyValueStore{};
}

KeyValueStore KeyValueStore::Parse(std::string_view text, std::string_view sourceName) {
  KeyValueStore store;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (line.empty()) continue;
    // Splits at the first sign, so "A=1=2" leaves "1=2" as the value and is skipped.
    size_t eq = line.find('=');
    std::string_view key = eq == std::string_view::npos ? std::string_view() : Trim(line.substr(0, eq));
    std::optional<int32_t> value =
        eq == std::string_view::npos ? std::nullopt : WholeNumber(Trim(line.substr(eq + 1)));
    if (key.empty() || !value) {
      std::fprintf(stderr, "%.*s:%d: not Key=integer, skipped\n", static_cast<int>(sourceName.size()),
                   sourceName.data(), lineNumber);
      continue;
    }
    // A key written twice keeps its last value, as a store that was appended to would.
    store.values_.insert_or_assign(std::string(key), *value);
  }
  return store;
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool KeyValueStore::DeleteAll(std::string* error) {
  // The file goes first; if that fails, the values in memory stay as they were.
  if (!Storage::Delete(kFileName, error)) return false;
  values_.clear();
  return true;
}

}  // namespace hh
