/*
 * Draws a string as one or two textured quads, rasterised at the window's pixel size. Draw
 * compares the current inputs with those remembered in shown_ and calls Rebuild only when they
 * differ; Rebuild lays out the text, renders the bitmaps, uploads them and remembers the inputs.
 * Layout works in pixels and QuadIn converts back to canvas units. The textures belong to one
 * renderer generation, which decides whether they may still be destroyed. The size queries run the
 * same layout code without touching the textures.
 */
#include "Text.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>

#include "platform/render/Graphics.hpp"
#include "platform/ui/ImageMesh.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScreenMetrics.hpp"
#include "platform/ui/Ui.hpp"
#include "platform/ui/UiPainter.hpp"

namespace hh {

namespace {
// The anchor's number is split into column and row by threes, so TextAnchor has to list its values
// row by row, top row first and left to right.
constexpr int kAnchorsPerRow = 3;
constexpr Rect kWholePicture{0.0f, 0.0f, 1.0f, 1.0f};

// Rounds to the nearest pixel but never below 1, so a tiny size or a thin outline does not vanish:
// 20 units at a scale of 1.5 are 30 pixels, 0.2 units are 1.
int ToPixels(float canvasUnits, float scale) { return std::max(1, static_cast<int>(std::lround(canvasUnits * scale))); }

int ColumnOf(TextAnchor a) { return static_cast<int>(a) % kAnchorsPerRow; }
int RowOf(TextAnchor a) { return static_cast<int>(a) / kAnchorsPerRow; }

TextRasterizer::Align AlignOf(TextAnchor a) {
  static constexpr TextRasterizer::Align kByColumn[] = {TextRasterizer::Align::Left, TextRasterizer::Align::Center,
                                                        TextRasterizer::Align::Right};
  return kByColumn[ColumnOf(a)];
}

FontLibrary& ModuleFonts() {
  Ui* ui = Ui::Find();
  if (!ui) throw std::logic_error("texts need the interface module (Ui) for their fonts");
  return ui->fonts();
}

// Takes over the surface and frees it, also when making the texture fails. A null surface gives a
// null texture and is no error.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!t) throw std::runtime_error(std::string("text texture could not be made: ") + SDL_GetError());
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Linear, for texts that scale with a panel popping in.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}
}  // namespace

Text::Text() {
  // Labels let presses through to what is under them (a button's image, the
  // camera area); a text that is a control on its own turns this back on.
  raycastTarget = false;
}

Text::~Text() { ReleaseTextures(); }

void Text::OnDestroy() { ReleaseTextures(); }

void Text::ReleaseTextures() {
  // Textures die with their renderer; only a live one may be asked to free them.
  Graphics* g = Graphics::Find();
  // If the generation differs, the handles belong to a renderer that is gone and are only
  // forgotten.
  if (g && g->renderer() && g->targetGeneration() == textureGeneration_) {
    if (fill_) SDL_DestroyTexture(fill_);
    if (outline_) SDL_DestroyTexture(outline_);
  }
  fill_ = outline_ = nullptr;
  textureWidth_ = textureHeight_ = 0;
}

int Text::OutlinePixels(float scale) const { return outlineWidth > 0.0f ? ToPixels(outlineWidth, scale) : 0; }

// Each input that changes the bitmaps must be compared here and stored in Remember, or an edit
// would leave the old picture on screen. Colours are left out because Draw applies them when it
// draws the quads.
bool Text::ShownIsCurrent(int rectWidth, int rectHeight, float scale) const {
  const Shown& s = shown_;
  return s.rectWidth == rectWidth && s.rectHeight == rectHeight && s.scale == scale && s.fontSize == fontSize &&
         s.minSize == minSize && s.maxSize == maxSize && s.outlineWidth == outlineWidth &&
         s.lineSpacing == lineSpacing && s.wrap == wrap && s.bestFit == bestFit && s.bold == bold &&
         s.alignment == alignment && s.text == text;
}

void Text::Remember(int rectWidth, int rectHeight, float scale) {
  // The values are matched by position, so their order must follow the fields of Shown.
  shown_ = {text, rectWidth, rectHeight, scale, fontSize, minSize, maxSize, outlineWidth, lineSpacing,
            wrap, bestFit, bold, alignment};
}

void Text::LayOut(FontLibrary& fonts, int rectWidth, int rectHeight, float scale) {
  TextLayout::Style style{ToPixels(fontSize, scale), bold, wrap ? rectWidth : 0, lineSpacing};
  // Binary search for the largest pixel size that fits with the outline on both sides. From 10 to
  // 40 it tries 25; if that fits, it goes on with 26 to 40 and tries 33. This relies on larger
  // sizes not fitting once a smaller one fails.
  if (bestFit) {
    const int border = 2 * OutlinePixels(scale);
    int lo = ToPixels(minSize, scale), hi = std::max(lo, ToPixels(maxSize, scale));
    // At the smallest size a text that still does not fit overflows.
    int best = lo;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      style.pixelSize = mid;
      layout_.Build(fonts, text, style, true);
      if (layout_.width() + border <= rectWidth && layout_.height() + border <= rectHeight) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    style.pixelSize = best;
  }
  // Built once more because the last size tried need not be the best one.
  layout_.Build(fonts, text, style);
  shownPixelSize_ = style.pixelSize;
}

void Text::Rebuild(UiPainter& painter, int rectWidth, int rectHeight) {
  ReleaseTextures();
  const float scale = painter.metrics().scaleFactor();
  FontLibrary& fonts = painter.fonts();
  LayOut(fonts, rectWidth, rectHeight, scale);
  const int outline = OutlinePixels(scale);
  const TextRasterizer::Align align = AlignOf(alignment);
  SDL_Surface* fill = rasterizer_.Render(fonts, text, layout_, align, outline, false);
  if (fill) {
    // The size has to be read before MakeTexture, which frees the surface.
    textureWidth_ = fill->w;
    textureHeight_ = fill->h;
  }
  fill_ = MakeTexture(painter.renderer(), fill);
  if (outline > 0 && fill_) outline_ = MakeTexture(painter.renderer(), rasterizer_.Render(fonts, text, layout_, align, outline, true));
  // Comes last, so an exception while making a texture leaves the old record and the next Draw
  // tries again. A text that yields no surface is recorded too, and is not rasterised again each
  // frame.
  Remember(rectWidth, rectHeight, scale);
  ++rasterisations_;
}

Rect Text::QuadIn(const Rect& rect, float scale) const {
  const float w = textureWidth_ / scale, h = textureHeight_ / scale;
  // The outline's thickness after rounding to pixels, in canvas units. At the sides the quad is
  // pushed out by this much, so that the glyphs and not their outline line up with the rect's
  // edge; centred text needs no shift. An outline of 2 units at a scale of 1.5 is 3 pixels, and a
  // left-aligned quad starts 2 units before xMin.
  const float grow = OutlinePixels(scale) / scale;
  float x = 0.0f, y = 0.0f;
  switch (ColumnOf(alignment)) {
    case 0: x = rect.xMin() - grow; break;
    case 1: x = rect.center().x - w * 0.5f; break;
    default: x = rect.xMax() - w + grow; break;
  }
  switch (RowOf(alignment)) {
    case 0: y = rect.yMax() + grow - h; break;
    case 1: y = rect.center().y - h * 0.5f; break;
    default: y = rect.yMin() - grow; break;
  }
  return {x, y, w, h};
}

void Text::Draw(UiPainter& painter, const Rect& rect, const Affine2& toCanvas) {
  const float scale = painter.metrics().scaleFactor();
  if (textureGeneration_ != painter.rendererGeneration()) {
    // Pictures made for an earlier renderer went with it.
    fill_ = outline_ = nullptr;
    textureGeneration_ = painter.rendererGeneration();
    // No rect of positive or zero width rounds to -1, so this forces a rebuild.
    shown_.rectWidth = -1;
  }
  const int rectWidth = static_cast<int>(std::lround(rect.width * scale));
  const int rectHeight = static_cast<int>(std::lround(rect.height * scale));
  if (!ShownIsCurrent(rectWidth, rectHeight, scale)) Rebuild(painter, rectWidth, rectHeight);
  if (!fill_ || drawColor().a <= 0.0f) return;

  Rect quad = QuadIn(rect, scale);
  // Glyphs drawn between pixels blur; a text that is not scaled or turned lands on whole pixels.
  const Vec2 topLeft{quad.xMin(), quad.yMax()};
  const Vec2 snap = painter.PixelSnap(toCanvas, topLeft);
  quad.x += snap.x;
  quad.y += snap.y;

  ImageMesh& mesh = painter.mesh();
  // The outline goes first, so that the fill covers its inner part. Both use the same quad.
  if (outline_) {
    Color c = outlineColor * tint();
    // Fading the text's own colour fades the outline with it: an alpha of 0.5 halves the
    // outline's.
    c.a *= color.a;
    mesh.Clear();
    mesh.AddQuad(quad, kWholePicture);
    painter.DrawQuads(mesh, toCanvas, c, outline_);
  }
  mesh.Clear();
  mesh.AddQuad(quad, kWholePicture);
  painter.DrawQuads(mesh, toCanvas, drawColor(), fill_);
}

// With best fit, the layout is run again for the present rect, so the answer does not depend on an
// earlier Draw. A result of 33 pixels at a scale of 1.5 is reported as 22 units.
float Text::shownFontSize() {
  const float scale = ScreenMetrics::Current().scaleFactor();
  if (!bestFit) return fontSize;
  const Rect r = rectTransform().rect();
  LayOut(ModuleFonts(), static_cast<int>(std::lround(r.width * scale)), static_cast<int>(std::lround(r.height * scale)),
         scale);
  return shownPixelSize_ / scale;
}

float Text::preferredWidth() {
  const float scale = ScreenMetrics::Current().scaleFactor();
  // Uses measure_ so that layout_ and shownPixelSize_ stay as they are. The wrap width of 0 keeps
  // lines unwrapped, and fontSize counts even when bestFit is on.
  measure_.Build(ModuleFonts(), text, {ToPixels(fontSize, scale), bold, 0, lineSpacing});
  return (measure_.width() + 2 * OutlinePixels(scale)) / scale;
}

float Text::preferredHeight() {
  const float scale = ScreenMetrics::Current().scaleFactor();
  // Rounded the same way as the width in Draw, so that lines break at the same pixel width.
  const int wrapWidth = wrap ? static_cast<int>(std::lround(rectTransform().rect().width * scale)) : 0;
  measure_.Build(ModuleFonts(), text, {ToPixels(fontSize, scale), bold, wrapWidth, lineSpacing});
  return (measure_.height() + 2 * OutlinePixels(scale)) / scale;
}

}  // namespace hh
