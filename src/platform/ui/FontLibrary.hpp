#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

struct _TTF_Font;

namespace hh {

// The typefaces texts are set in: Noto Sans for Latin and Cyrillic (DejaVu Sans
// when Noto is not installed) and Noto Sans Bengali for Bangla.
enum class FontFace { Regular, Bold, BengaliRegular, BengaliBold, Count };

// Finds the font files in Debian's font folders (or HELIHAUL_FONT_DIR first) and
// keeps each face open at the pixel sizes texts use. A missing file is an error
// that names the package to install, raised by the first text that needs it.
class FontLibrary {
 public:
  FontLibrary();
  explicit FontLibrary(std::vector<std::filesystem::path> searchDirs);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static std::vector<std::filesystem::path> DefaultSearchDirs();

  // The face at a size in pixels, with an outline of `outline` pixels drawn round
  // each glyph when above zero; opened on first use.
  _TTF_Font* Get(FontFace face, int pixelSize, int outline = 0);
  // One font per face resized on demand, for trying many sizes while fitting a
  // text to its rect without keeping each size open. Valid until the next call.
  _TTF_Font* Probe(FontFace face, int pixelSize);
  // The face's file; throws std::runtime_error naming the Debian package when
  // none of its files is found.
  const std::filesystem::path& Locate(FontFace face);

 private:
  struct Open {
    FontFace face;
    int pixelSize;
    int outline;
    _TTF_Font* font;
  };
  _TTF_Font* OpenFace(FontFace face, int pixelSize, int outline);

  std::vector<std::filesystem::path> searchDirs_;
  std::array<std::filesystem::path, static_cast<size_t>(FontFace::Count)> located_;
  std::vector<Open> open_;
  std::array<Open, static_cast<size_t>(FontFace::Count)> probes_{};
  bool ttfStarted_ = false;
};

}  // namespace hh
