/*
 * Finds a document's pixel size with a light text scan instead of an XML parser. Read takes the
 * root element's attributes from RootTag, looks up width and height with Attribute, turns them
 * into pixels with Length, and fills a side that is not given from the viewBox. A side that stays
 * unknown makes Read return false.
 */
#include "platform/render/SvgSize.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace hh {

namespace {
constexpr double kPixelsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;
constexpr double kPicasPerInch = 6.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kCentimetresPerInch = 2.54;
constexpr int kViewBoxNumbers = 4;

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; }

// The root element's opening tag, past the declaration, comments and doctype.
std::optional<std::string_view> RootTag(std::string_view svg) {
  size_t at = 0;
  while ((at = svg.find('<', at)) != std::string_view::npos) {
    std::string_view rest = svg.substr(at);
    if (rest.rfind("<!--", 0) == 0) {
      size_t end = svg.find("-->", at);
      if (end == std::string_view::npos) return std::nullopt;
      // Skipped as a whole, since a comment may hold tags of its own.
      at = end + 3;
      continue;
    }
    if (rest.rfind("<?", 0) == 0 || rest.rfind("<!", 0) == 0) {
      // Stepping past this one bracket is enough: the search goes on to the next, so declarations
      // nested in a doctype are passed in the same way.
      ++at;
      continue;
    }
    size_t end = svg.find('>', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view tag = svg.substr(at + 1, end - at - 1);
    size_t name = 0;
    while (name < tag.size() && IsNameChar(tag[name])) ++name;
    std::string_view element = tag.substr(0, name);
    // A namespace prefix is allowed, as in "x:svg"; any other first element means there is no size
    // to read.
    if (element != "svg" && (element.size() < 4 || element.substr(element.size() - 4) != ":svg")) return std::nullopt;
    return tag.substr(name);
  }
  return std::nullopt;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Only a name at the start or after white space counts, so "width" does not match inside
    // "stroke-width".
    const bool starts = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t p = at + name.size();
    at = p;
    if (!starts) continue;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
    const size_t end = tag.find(tag[p], p + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(p + 1, end - p - 1);
  }
  return std::nullopt;
}

// A length in pixels; nothing for relative units, which need a context.
std::optional<double> Length(std::string_view text) {
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string s(text);
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || !std::isfinite(value)) return std::nullopt;
  std::string unit(end);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
  if (unit.empty() || unit == "px") return value;
  // 12pt gives 12 * 96 / 72 = 16 pixels.
  if (unit == "pt") return value * kPixelsPerInch / kPointsPerInch;
  if (unit == "pc") return value * kPixelsPerInch / kPicasPerInch;
  if (unit == "mm") return value * kPixelsPerInch / kMillimetresPerInch;
  if (unit == "cm") return value * kPixelsPerInch / kCentimetresPerInch;
  if (unit == "in") return value * kPixelsPerInch;
  return std::nullopt;
}

// Reads four numbers parted by spaces or commas and keeps the last two: "0 0 24 12" gives 24 by
// 12.
bool ViewBox(std::string_view text, double* width, double* height) {
  const std::string s(text);
  const char* p = s.c_str();
  double numbers[kViewBoxNumbers];
  for (double& n : numbers) {
    while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
    char* end = nullptr;
    n = std::strtod(p, &end);
    if (end == p) return false;
    p = end;
  }
  *width = numbers[2];
  *height = numbers[3];
  return true;
}
}  // namespace

bool SvgSize::Read(std::string_view svg, int* width, int* height) {
  const std::optional<std::string_view> tag = RootTag(svg);
  if (!tag) return false;
  std::optional<double> w, h;
  if (auto a = Attribute(*tag, "width")) w = Length(*a);
  if (auto a = Attribute(*tag, "height")) h = Length(*a);
  double boxW = 0.0, boxH = 0.0;
  const bool box = [&] {
    auto a = Attribute(*tag, "viewBox");
    return a && ViewBox(*a, &boxW, &boxH);
  }();
  // A side the element leaves out comes from the viewBox.
  if (!w && box && !Attribute(*tag, "width")) w = boxW;
  // A width or height of "100%" is present but gives no length, so the viewBox does not stand in
  // for it and Read fails.
  if (!h && box && !Attribute(*tag, "height")) h = boxH;
  if (!w || !h || *w <= 0.0 || *h <= 0.0) return false;
  // The rasteriser makes a surface of whole pixels that holds the document.
  if (width) *width = static_cast<int>(std::ceil(*w));
  // Either pointer may be null, and neither is written to on failure; 23.2 rounds up to 24.
  if (height) *height = static_cast<int>(std::ceil(*h));
  return true;
}

}  // namespace hh
