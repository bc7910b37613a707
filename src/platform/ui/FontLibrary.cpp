/*
 * Turns a face and a pixel size into an open SDL_ttf font. Both Get and Probe go through OpenFace,
 * which locates the file, starts SDL_ttf if needed and opens the font. Get keeps one font for each
 * face, size and outline, while Probe resizes a single font per face, so probing never changes a
 * font that Get handed out. The library owns them all and closes them when it is destroyed.
 */
#include "FontLibrary.hpp"

#include <cstdlib>
#include <stdexcept>

#include <SDL_ttf.h>

namespace hh {

namespace {
// Files of a face in order of preference and the package that brings the first.
struct FaceFiles {
  std::array<const char*, 2> files;
  const char* package;
};

const FaceFiles& FilesOf(FontFace face) {
  // Indexed by the enum's value, so the rows must stay in the order of FontFace; Count itself is
  // no valid face.
  static const std::array<FaceFiles, static_cast<size_t>(FontFace::Count)> kFaces{{
      {{"NotoSans-Regular.ttf", "DejaVuSans.ttf"}, "fonts-noto-core"},
      {{"NotoSans-Bold.ttf", "DejaVuSans-Bold.ttf"}, "fonts-noto-core"},
      {{"NotoSansBengali-Regular.ttf", nullptr}, "fonts-noto-core"},
      {{"NotoSansBengali-Bold.ttf", nullptr}, "fonts-noto-core"},
  }};
  return kFaces[static_cast<size_t>(face)];
}

bool IsBengali(FontFace face) { return face == FontFace::BengaliRegular || face == FontFace::BengaliBold; }

constexpr const char* kBengaliScript = "Beng";
}  // namespace

FontLibrary::FontLibrary() : FontLibrary(DefaultSearchDirs()) {}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> searchDirs) : searchDirs_(std::move(searchDirs)) {}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (const Open& o : open_) TTF_CloseFont(o.font);
  for (const Open& o : probes_)
    if (o.font) TTF_CloseFont(o.font);
  if (ttfStarted_) TTF_Quit();
}

std::vector<std::filesystem::path> FontLibrary::DefaultSearchDirs() {
  std::vector<std::filesystem::path> dirs;
  // Comes first so that its files win over the system's; a variable set to nothing is ignored.
  if (const char* custom = std::getenv("HELIHAUL_FONT_DIR"); custom && *custom) dirs.emplace_back(custom);
  dirs.emplace_back("/usr/share/fonts/truetype/noto");
  dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
  return dirs;
}

const std::filesystem::path& FontLibrary::Locate(FontFace face) {
  std::filesystem::path& found = located_[static_cast<size_t>(face)];
  // Only a success is remembered, so a face that was not found is searched for again on the next
  // call.
  if (!found.empty()) return found;
  const FaceFiles& f = FilesOf(face);
  // Files outside, folders inside: the preferred file in the last folder still beats the fallback
  // in the first.
  for (const char* file : f.files) {
    if (!file) continue;
    for (const auto& dir : searchDirs_) {
      // With an error code, a folder that cannot be read counts as not holding the file instead of
      // throwing.
      std::error_code ec;
      if (std::filesystem::is_regular_file(dir / file, ec)) return found = dir / file;
    }
  }
  std::string message = std::string("font ") + f.files[0] + " not found";
  if (f.files[1]) message += std::string(" (nor ") + f.files[1] + ")";
  message += std::string(": install the Debian package ") + f.package + " (looked in";
  for (const auto& dir : searchDirs_) message += " " + dir.string();
  message += ")";
  throw std::runtime_error(message);
}

_TTF_Font* FontLibrary::OpenFace(FontFace face, int pixelSize, int outline) {
  const std::filesystem::path& path = Locate(face);
  if (!ttfStarted_) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    // Set only after a successful start, so a failed one is tried again and the destructor does
    // not quit what never started.
    ttfStarted_ = true;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) throw std::runtime_error("font " + path.string() + " could not be opened: " + TTF_GetError());
  if (outline > 0) TTF_SetFontOutline(font, outline);
  if (IsBengali(face)) {
    // Conjuncts and vowel signs only join when HarfBuzz is told the script;
    // Latin and Cyrillic are left for it to tell from the text.
    if (TTF_SetFontScriptName(font, kBengaliScript) != 0 || TTF_SetFontDirection(font, TTF_DIRECTION_LTR) != 0)
      SDL_Log("SDL_ttf has no text shaping: Bangla will be drawn unjoined (%s)", TTF_GetError());
  }
  return font;
}

_TTF_Font* FontLibrary::Get(FontFace face, int pixelSize, int outline) {
  // The returned pointer outlives growth of open_, which moves the records and not the fonts.
  for (const Open& o : open_)
    if (o.face == face && o.pixelSize == pixelSize && o.outline == outline) return o.font;
  TTF_Font* font = OpenFace(face, pixelSize, outline);
  open_.push_back({face, pixelSize, outline, font});
  return font;
}

_TTF_Font* FontLibrary::Probe(FontFace face, int pixelSize) {
  Open& probe = probes_[static_cast<size_t>(face)];
  if (!probe.font) {
    // If OpenFace throws, the slot stays empty and the next call tries again.
    probe = {face, pixelSize, 0, OpenFace(face, pixelSize, 0)};
  } else if (probe.pixelSize != pixelSize) {
    if (TTF_SetFontSize(probe.font, pixelSize) != 0)
      throw std::runtime_error(std::string("font size could not be set: ") + TTF_GetError());
    // Recorded after the resize succeeds; otherwise a failed size would pass for the current one.
    probe.pixelSize = pixelSize;
  }
  return probe.font;
}

}  // namespace hh
