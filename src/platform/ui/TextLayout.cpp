/*
 * Turns a text into positioned runs and lines. Build first cuts the text into segments that each
 * use one face, then breaks every paragraph into lines, clipping the segments to each line to make
 * its runs, and last reads the faces' metrics for line tops, the baseline and the total height.
 * Segments, runs and lines refer to the text by byte offset, so a reader of the result needs the
 * same text that was passed to Build. RunTop relies on the baseline and ascents that the last
 * Build stored.
 */
#include "TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_ttf.h>

namespace hh {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kBengaliFirst = 0x0980;
constexpr char32_t kBengaliLast = 0x09FF;
constexpr char32_t kDanda = 0x0964;  // the full stop of Bangla, shared with Devanagari
constexpr char32_t kDoubleDanda = 0x0965;
constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kPunctuationFirst = 0x2000;
constexpr char32_t kPunctuationLast = 0x206F;
constexpr char32_t kAsciiEnd = 0x80;

enum class Script { Bengali, Latin, Joiner, Neutral };

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The order of the tests matters: the dandas lie outside the Bengali block, and the joiners lie
// inside the punctuation range, so they must be picked out before the neutral test.
Script ScriptOf(char32_t c) {
  if ((c >= kBengaliFirst && c <= kBengaliLast) || c == kDanda || c == kDoubleDanda) return Script::Bengali;
  if (c == kZeroWidthNonJoiner || c == kZeroWidthJoiner) return Script::Joiner;
  if ((c < kAsciiEnd && !IsAsciiLetter(c)) || c == kNoBreakSpace || (c >= kPunctuationFirst && c <= kPunctuationLast))
    return Script::Neutral;
  return Script::Latin;
}

bool IsBengaliFace(FontFace f) { return f == FontFace::BengaliRegular || f == FontFace::BengaliBold; }

size_t Index(FontFace f) { return static_cast<size_t>(f); }
}  // namespace

// Needs i < s.size(). Every path moves i on by at least one byte, so loops over malformed text
// still end.
char32_t TextLayout::NextCodePoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < kAsciiEnd) {
    ++i;
    return b0;
  }
  // The lead byte's high bits give the number of bytes that follow. For E0 A6 95 that is 2, and
  // the payload bits join as 0, 0x26, then 0x995, a Bengali letter. A sequence cut off by the end
  // of the text uses up only its lead byte.
  const int extra = (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return kReplacement;
  }
  static constexpr unsigned char kLeadMasks[] = {0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = b0 & kLeadMasks[extra];
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      // Stops at the byte that broke the sequence, so that it is decoded afresh and not swallowed.
      i += k;
      return kReplacement;
    }
    c = (c << 6) | (b & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return c;
}

bool TextLayout::ContainsBengali(std::string_view text) {
  for (size_t i = 0; i < text.size();)
    if (ScriptOf(NextCodePoint(text, i)) == Script::Bengali) return true;
  return false;
}

_TTF_Font* TextLayout::Font(FontFace face) {
  return probe_ ? fonts_->Probe(face, style_.pixelSize) : fonts_->Get(face, style_.pixelSize);
}

// The segments cover the text without gaps, and neighbours differ in face, because a character
// with the same face extends the last segment.
void TextLayout::SplitByScript(std::string_view text) {
  const FontFace latin = style_.bold ? FontFace::Bold : FontFace::Regular;
  const FontFace bengali = style_.bold ? FontFace::BengaliBold : FontFace::BengaliRegular;
  segments_.clear();
  for (size_t i = 0; i < text.size();) {
    const uint32_t begin = static_cast<uint32_t>(i);
    const char32_t c = NextCodePoint(text, i);
    const bool hasCurrent = !segments_.empty();
    FontFace face = latin;
    switch (ScriptOf(c)) {
      case Script::Bengali: face = bengali; break;
      case Script::Latin: face = latin; break;
      // A joiner affects the shaping of the letters around it, so it must not start a run of its
      // own.
      case Script::Joiner: face = hasCurrent ? segments_.back().face : latin; break;
      case Script::Neutral:
        // The Latin faces have every neutral character; the Bengali one may not.
        if (hasCurrent && (!IsBengaliFace(segments_.back().face) || TTF_GlyphIsProvided32(Font(bengali), c)))
          face = segments_.back().face;
        break;
    }
    if (hasCurrent && segments_.back().face == face) {
      segments_.back().end = static_cast<uint32_t>(i);
    } else {
      segments_.push_back({begin, static_cast<uint32_t>(i), face});
    }
  }
}

// Adds up the part of each segment inside the range, each shaped separately with its own face,
// just as the runs are later rendered.
int TextLayout::Measure(uint32_t begin, uint32_t end) {
  int total = 0;
  for (const Segment& s : segments_) {
    uint32_t a = std::max(begin, s.begin), b = std::min(end, s.end);
    if (a >= b) continue;
    scratch_.assign(text_.substr(a, b - a));
    int w = 0, h = 0;
    if (TTF_SizeUTF8(Font(s.face), scratch_.c_str(), &w, &h) != 0)
      throw std::runtime_error(std::string("text could not be measured: ") + TTF_GetError());
    total += w;
  }
  return total;
}

// An empty range still adds a line, without runs, so a blank line keeps its place. Each run's x is
// the line width before that run is added.
void TextLayout::AddLine(uint32_t begin, uint32_t end) {
  Line line{static_cast<uint32_t>(runs_.size()), 0, 0, 0};
  for (const Segment& s : segments_) {
    uint32_t a = std::max(begin, s.begin), b = std::min(end, s.end);
    if (a >= b) continue;
    runs_.push_back({a, b, s.face, line.width});
    line.width += Measure(a, b);
    ++line.runCount;
  }
  lines_.push_back(line);
}

// Fills lines greedily, measuring from the line's start through the next word so that the spaces
// between count. With a wrap width of 100, if "aa bb" measures 80 and "aa bb cc" 120, the line
// ends after "bb" and the next starts at "cc". Spaces at a break or at the paragraph's end are
// dropped; leading ones stay if a word follows.
void TextLayout::BreakParagraph(uint32_t begin, uint32_t end) {
  auto isSpace = [&](uint32_t k) { return text_[k] == ' '; };
  uint32_t lineStart = begin, lineEnd = begin, pos = begin;
  bool hasWord = false;
  while (pos < end) {
    uint32_t wordStart = pos;
    while (wordStart < end && isSpace(wordStart)) ++wordStart;
    if (wordStart == end) break;
    uint32_t wordEnd = wordStart;
    while (wordEnd < end && !isSpace(wordEnd)) ++wordEnd;
    pos = wordEnd;
    // A word wider than the line stays whole and overflows: breaking inside a
    // word would split a conjunct.
    if (hasWord && style_.wrapWidth > 0 && Measure(lineStart, wordEnd) > style_.wrapWidth) {
      AddLine(lineStart, lineEnd);
      lineStart = wordStart;
    }
    lineEnd = wordEnd;
    hasWord = true;
  }
  AddLine(lineStart, lineEnd);
}

void TextLayout::MeasureFaces() {
  int ascent = 0, fontHeight = 0, skip = 0;
  for (const Run& r : runs_) {
    TTF_Font* f = Font(r.face);
    ascent_[Index(r.face)] = TTF_FontAscent(f);
    ascent = std::max(ascent, TTF_FontAscent(f));
    fontHeight = std::max(fontHeight, TTF_FontHeight(f));
    skip = std::max(skip, TTF_FontLineSkip(f));
  }
  baseline_ = ascent;
  width_ = 0;
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Rounds the whole product, so errors don't add up: a skip of 33 at spacing 1.1 gives tops 0,
    // 36, 73, 109.
    lines_[i].top = static_cast<int>(std::lround(static_cast<float>(i) * skip * style_.lineSpacing));
    width_ = std::max(width_, lines_[i].width);
  }
  height_ = runs_.empty() ? 0 : lines_.back().top + fontHeight;
}

// With ascents of 30 and 24 the baseline is 30, so the runs start 0 and 6 pixels below the line's
// top.
int TextLayout::RunTop(const Line& line, const Run& run) const {
  return line.top + baseline_ - ascent_[Index(run.face)];
}

void TextLayout::Build(FontLibrary& fonts, std::string_view text, const Style& style, bool probe) {
  fonts_ = &fonts;
  probe_ = probe;
  text_ = text;
  style_ = style;
  runs_.clear();
  lines_.clear();
  ascent_.fill(0);
  baseline_ = 0;
  SplitByScript(text);
  uint32_t paragraph = 0;
  const uint32_t size = static_cast<uint32_t>(text.size());
  // Runs one step past the last byte so that the end closes the final paragraph. An empty text
  // therefore gives one empty line, and MeasureFaces can rely on there being a last line.
  for (uint32_t i = 0; i <= size; ++i) {
    if (i == size || text[i] == '\n') {
      BreakParagraph(paragraph, i);
      paragraph = i + 1;
    }
  }
  MeasureFaces();
}

}  // namespace hh
