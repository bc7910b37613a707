/*
 * Turns a save record into indented JSON text and such text back into a record. Both directions
 * are driven by the SaveRecordLayout table: Format prints its entries in order, while Parse looks
 * each one up by name, so the order of fields in the input does not matter. Parse works in stages,
 * from bracket depth through syntax, field names and value types to SaveRecordRules, and the first
 * failure ends it with one message. Values are gathered in a temporary record, which is copied to
 * the caller's only after the last stage.
 */
#include "startup/save/SaveRecordJson.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "startup/save/SaveRecordLayout.hpp"
#include "startup/save/SaveRecordRules.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {

namespace {

using Json = nlohmann::json;

constexpr const char* kIndent = "  ";
constexpr size_t kFloatTextSize = 32;

// The shortest text that reads back as the same float, so a value shown and
// imported again is the same bits.
std::string FloatText(float v) {
  if (!std::isfinite(v)) return "null";  // JSON has no spelling for it; import refuses it
  char buf[kFloatTextSize];
  auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  std::string s(buf, end);
  // to_chars writes 80.0f as "80"; the added ".0" marks the field as fractional for a reader,
  // though Single accepts both forms.
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

template <class T, size_t N>
std::string List(const std::array<T, N>& values) {
  std::string s = "[";
  for (size_t i = 0; i < N; ++i) {
    if (i) s += ", ";
    // std::to_string would print a bool as 1 or 0, which Bool refuses on import.
    if constexpr (std::is_same_v<T, bool>)
      s += values[i] ? "true" : "false";
    else
      s += std::to_string(values[i]);
  }
  return s + "]";
}

std::string Grid(const SerializationData::PartGrid& grid) {
  std::string s = "[\n";
  for (size_t h = 0; h < grid.size(); ++h) {
    s += std::string(kIndent) + kIndent + List(grid[h]);
    s += h + 1 < grid.size() ? ",\n" : "\n";
  }
  return s + kIndent + "]";
}

// Follows the member pointer that the entry's kind calls for, so kind and pointer must agree: the
// pointers an entry does not set are null. The array kinds carry no pointer and have their field
// named here.
std::string ValueText(const SaveMember& m, const SerializationData& r) {
  switch (m.kind) {
    case SaveMemberKind::Int32:
      return std::to_string(r.*m.int32Field);
    case SaveMemberKind::Single:
      return FloatText(r.*m.singleField);
    case SaveMemberKind::Boolean:
      return r.*m.boolField ? "true" : "false";
    case SaveMemberKind::HelicopterFlags:
      return List(r.helicoptersUnlocked);
    case SaveMemberKind::PartGrid:
      return Grid(r.helicopterParts);
    case SaveMemberKind::LevelStars:
      return List(r.levels);
    case SaveMemberKind::TipFlags:
      return List(r.showTips);
  }
  return "null";
}

// ---- reading ----

// Enough to recognise a value in a message; a 50 MB key must not become a 50 MB line.
constexpr size_t kShown = 40;

std::string Shortened(std::string text) {
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  return text;
}

std::string Describe(const Json& j) {
  // Containers are not spelled out: dumping a deep one is as costly as the file.
  if (j.is_array()) return "a list of " + std::to_string(j.size());
  if (j.is_object()) return "an object of " + std::to_string(j.size()) + " fields";
  // Escaping to ASCII before the cut means Shortened cannot split a multi-byte character.
  return Shortened(j.dump(-1, ' ', true, Json::error_handler_t::replace));
}

// The record nests three deep (the object, the part grid, its rows). Deeper
// input is refused before it is parsed, so that no parser recursion or
// teardown of a huge tree ever sees it.
constexpr int kMaxDepth = 8;

// Counts brackets without matching their types; a stray closing one only lowers the count, and
// Json::parse rejects it later. Nine "[" in a row fail at byte 8, where the depth reaches 9.
bool DepthWithin(const std::string& text, std::string& error) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skipping the byte after a backslash keeps an escaped quote from ending the string, which
      // would make brackets in the text count as nesting.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels at byte " + std::to_string(i);
        return false;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

bool Int32(const Json& j, const std::string& where, int32_t& out, std::string& error) {
  // The test is on how the number was written: 5 passes, but 5.0 is held as floating point and is
  // refused.
  if (!j.is_number_integer()) {
    error = where + ": expected a whole number, found " + Describe(j);
    return false;
  }
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  // The parser holds non-negative integers as unsigned. They are compared as such because
  // 18446744073709551615 read as int64_t would become -1 and seem to fit.
  bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(kMax)
                                     : j.get<int64_t>() >= kMin && j.get<int64_t>() <= kMax;
  if (!fits) {
    error = where + ": " + Describe(j) + " does not fit in 32 bits";
    return false;
  }
  out = static_cast<int32_t>(j.get<int64_t>());
  return true;
}

bool Bool(const Json& j, const std::string& where, bool& out, std::string& error) {
  if (!j.is_boolean()) {
    error = where + ": expected true or false, found " + Describe(j);
    return false;
  }
  out = j.get<bool>();
  return true;
}

bool Single(const Json& j, const std::string& where, float& out, std::string& error) {
  // The conversion throws on a string or a list, so the type is tested first; the 0.0 is never
  // used as a value.
  double v = j.is_number() ? j.get<double>() : 0.0;
  // The range is checked while the value is still a double, since narrowing one outside float's
  // range is undefined. The "null" that FloatText writes for a non-finite value ends here as well.
  if (!j.is_number() || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
    error = where + ": expected a number, found " + Describe(j);
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

bool Sized(const Json& j, const std::string& where, size_t n, std::string& error) {
  if (!j.is_array()) {
    error = where + ": expected a list of " + std::to_string(n) + ", found " + Describe(j);
    return false;
  }
  if (j.size() != n) {
    error = where + ": expected " + std::to_string(n) + " entries, found " + std::to_string(j.size());
    return false;
  }
  return true;
}

template <class T, size_t N>
bool ListOf(const Json& j, const std::string& where, std::array<T, N>& out, std::string& error) {
  // Indexing a const Json array past its end is undefined, so the length has to be settled before
  // the loop.
  if (!Sized(j, where, N, error)) return false;
  for (size_t i = 0; i < N; ++i) {
    std::string at = where + "[" + std::to_string(i) + "]";
    bool ok;
    if constexpr (std::is_same_v<T, bool>)
      ok = Bool(j[i], at, out[i], error);
    else
      ok = Int32(j[i], at, out[i], error);
    // A failure at levels[3] leaves entries 0 to 2 already overwritten, so out must be something
    // the caller can throw away.
    if (!ok) return false;
  }
  return true;
}

// The reading counterpart of ValueText: a new kind needs a case in both, or Format prints null and
// Parse fails without a message.
bool Member(const SaveMember& m, const Json& j, SerializationData& r, std::string& error) {
  const std::string where(m.name);
  switch (m.kind) {
    case SaveMemberKind::Int32:
      return Int32(j, where, r.*m.int32Field, error);
    case SaveMemberKind::Single:
      return Single(j, where, r.*m.singleField, error);
    case SaveMemberKind::Boolean:
      return Bool(j, where, r.*m.boolField, error);
    case SaveMemberKind::HelicopterFlags:
      return ListOf(j, where, r.helicoptersUnlocked, error);
    case SaveMemberKind::LevelStars:
      return ListOf(j, where, r.levels, error);
    case SaveMemberKind::TipFlags:
      return ListOf(j, where, r.showTips, error);
    case SaveMemberKind::PartGrid:
      // The outer list is checked here and each row by ListOf, so a bad cell is reported with both
      // indices, as in helicopterParts[2][5].
      if (!Sized(j, where, SerializationData::kHelicopterCount, error)) return false;
      for (int h = 0; h < SerializationData::kHelicopterCount; ++h)
        if (!ListOf(j[h], where + "[" + std::to_string(h) + "]", r.helicopterParts[h], error)) return false;
      return true;
  }
  return false;
}

}  // namespace

std::string SaveRecordJson::Format(const SerializationData& record) {
  std::string s = "{\n";
  for (int i = 0; i < SaveRecordLayout::kMemberCount; ++i) {
    const SaveMember& m = SaveRecordLayout::kMembers[i];
    s += std::string(kIndent) + "\"" + std::string(m.name) + "\": " + ValueText(m, record);
    s += i + 1 < SaveRecordLayout::kMemberCount ? ",\n" : "\n";
  }
  return s + "}\n";
}

bool SaveRecordJson::Parse(const std::string& text, SerializationData& record, std::string& error) {
  // This has to come before Json::parse, as it is what bounds the nesting the parser meets.
  if (!DepthWithin(text, error)) return false;
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::exception& e) {  // a syntax error, or a number no double holds
    // Drop the library's "[json.exception.parse_error.101] " tag.
    std::string what = e.what();
    size_t tag = what.find("] ");
    error = "not valid JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2));
    return false;
  }
  // An array or a plain number has no named fields, so it is refused here rather than reported
  // below as an unknown or missing field.
  if (!j.is_object()) {
    error = "expected a JSON object with the record's fields, found " + Describe(j);
    return false;
  }
  // Unknown names are looked for before missing ones, so a misspelt field is reported as it was
  // typed.
  for (const auto& [key, value] : j.items()) {
    if (SaveRecordLayout::Find(key) < 0) {
      // Cutting a key at 40 bytes can split a UTF-8 character; the replace handler keeps dump from
      // throwing on the remainder.
      error = "unknown field " + Json(Shortened(key)).dump(-1, ' ', true, Json::error_handler_t::replace);
      return false;
    }
  }
  SerializationData parsed;
  for (const SaveMember& m : SaveRecordLayout::kMembers) {
    auto it = j.find(std::string(m.name));
    if (it == j.end()) {
      error = "missing field \"" + std::string(m.name) + "\"";
      return false;
    }
    if (!Member(m, *it, parsed, error)) return false;
  }
  // The rules see the whole record only after every field has been read, so a type error is
  // reported ahead of any range error.
  if (std::string problem = SaveRecordRules::FirstProblem(parsed); !problem.empty()) {
    error = problem;
    return false;
  }
  record = parsed;
  return true;
}

}  // namespace hh
