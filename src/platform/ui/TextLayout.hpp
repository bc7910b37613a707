#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/FontLibrary.hpp"

namespace hh {

// A UTF-8 text broken into lines and runs, measured in pixels with the shaped
// widths SDL_ttf (through HarfBuzz) gives. Bangla letters and the marks between
// them go to the Bengali face, everything else to the Latin one; spaces, digits
// and punctuation stay with the run they are in when its face has them. Lines
// break at spaces when a wrap width is given, and always at '\n'.
class TextLayout {
 public:
  struct Style {
    int pixelSize = 16;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 keeps each paragraph on one line
    float lineSpacing = 1.0f;
  };
  struct Run {
    uint32_t begin;  // bytes of the text
    uint32_t end;
    FontFace face;
    int x;  // pixels from the line's start
  };
  struct Line {
    uint32_t firstRun;
    uint32_t runCount;
    int width;
    int top;  // pixels from the layout's top
  };

  // `probe` measures with the library's resizable probe fonts, for trying sizes.
  void Build(FontLibrary& fonts, std::string_view text, const Style& style, bool probe = false);

  int width() const { return width_; }
  int height() const { return height_; }
  int pixelSize() const { return style_.pixelSize; }
  const std::vector<Line>& lines() const { return lines_; }
  const std::vector<Run>& runs() const { return runs_; }
  // Where a run's glyphs start vertically, so that faces of different heights
  // share one baseline.
  int RunTop(const Line& line, const Run& run) const;

  static bool ContainsBengali(std::string_view text);
  // Decodes the code point at `i` and moves past it; malformed bytes read as U+FFFD.
  static char32_t NextCodePoint(std::string_view text, size_t& i);

 private:
  struct Segment {
    uint32_t begin;
    uint32_t end;
    FontFace face;
  };
  _TTF_Font* Font(FontFace face);
  void SplitByScript(std::string_view text);
  int Measure(uint32_t begin, uint32_t end);
  void BreakParagraph(uint32_t begin, uint32_t end);
  void AddLine(uint32_t begin, uint32_t end);
  void MeasureFaces();

  FontLibrary* fonts_ = nullptr;
  bool probe_ = false;
  std::string_view text_;
  Style style_;
  std::vector<Segment> segments_;
  std::vector<Run> runs_;
  std::vector<Line> lines_;
  std::string scratch_;
  std::array<int, static_cast<size_t>(FontFace::Count)> ascent_{};
  int baseline_ = 0;  // from a line's top
  int width_ = 0;
  int height_ = 0;
};

}  // namespace hh
