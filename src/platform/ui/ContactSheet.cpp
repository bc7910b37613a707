/*
 * Builds one sheet surface sized from the first picture and the number of rows, then fills it cell
 * by cell: the picture scaled into the upper part, the caption centred in the strip below.
 * Surfaces free themselves, so a throw on the way leaks none of them.
 */
#include "ContactSheet.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>

#include "platform/ui/FontLibrary.hpp"

namespace hh {
namespace {

constexpr int kGap = 8;            // pixels between cells and round the sheet
constexpr int kCaptionPixels = 20;  // the caption's font size
constexpr int kCaptionHeight = 26;
constexpr SDL_Color kCaptionColour{40, 44, 52, 255};
constexpr Uint8 kPaper = 236;  // the sheet's light grey

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Load(const std::filesystem::path& p) {
  Surface s(IMG_Load(p.c_str()));
  if (!s) throw std::runtime_error("cannot read " + p.string() + ": " + IMG_GetError());
  return s;
}

}  // namespace

void ContactSheet::Write(const std::vector<Entry>& entries, int columns, const std::filesystem::path& out) {
  if (entries.empty() || columns < 1) throw std::runtime_error("a contact sheet needs pictures and columns");
  Surface first = Load(entries.front().picture);
  const int cellW = first->w;
  const int cellH = first->h + kCaptionHeight;
  // Rounds up so that a part-filled last row gets its place: 7 entries in 3 columns give (7 + 2) /
  // 3 = 3 rows.
  const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
  // One gap leads and one follows each cell: 3 columns of 100 pixels need 8 + 3 * 108 = 332.
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, kGap + columns * (cellW + kGap), kGap + rows * (cellH + kGap), 32,
                                               SDL_PIXELFORMAT_RGBA32));
  if (!sheet) throw std::runtime_error(std::string("cannot make the contact sheet: ") + SDL_GetError());
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, kPaper, kPaper, kPaper, 255));

  FontLibrary fonts;
  TTF_Font* font = fonts.Get(FontFace::Bold, kCaptionPixels);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Entries fill the grid row by row: with 3 columns, index 4 lands in column 1, row 1.
    const int x = kGap + static_cast<int>(i) % columns * (cellW + kGap);
    const int y = kGap + static_cast<int>(i) / columns * (cellH + kGap);
    // The first picture was already read for its size and is handed over here instead of being
    // read again.
    Surface picture = i == 0 ? std::move(first) : Load(entries[i].picture);
    SDL_Rect to{x, y, cellW, cellH - kCaptionHeight};
    // Stretches to the cell, so a picture of other proportions than the first is distorted.
    SDL_BlitScaled(picture.get(), nullptr, sheet.get(), &to);
    Surface caption(TTF_RenderUTF8_Blended(font, entries[i].caption.c_str(), kCaptionColour));
    // A caption that cannot be rendered leaves its cell with the picture alone.
    if (!caption) continue;
    SDL_Rect at{x + (cellW - caption->w) / 2, y + cellH - kCaptionHeight + (kCaptionHeight - caption->h) / 2, caption->w,
                caption->h};
    SDL_BlitSurface(caption.get(), nullptr, sheet.get(), &at);
  }
  if (IMG_SavePNG(sheet.get(), out.c_str()) != 0)
    throw std::runtime_error("cannot write " + out.string() + ": " + IMG_GetError());
}

}  // namespace hh
