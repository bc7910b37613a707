#pragma once
#include <string>

#include "platform/ui/Graphic.hpp"
#include "platform/ui/TextLayout.hpp"
#include "platform/ui/TextRasterizer.hpp"

struct SDL_Texture;

namespace hh {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// A UTF-8 label set in the element's rect. It is rendered once at the pixel size
// it is shown (fontSize times the canvas scale) and kept as a picture until its
// string, size, style or rect change; colour and fades only tint that picture.
// A text scaled by its Transform (a panel popping in) scales the picture.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32.0f;  // canvas units: the em height
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;  // break lines at spaces to stay within the rect's width
  // Shrinks the text (between minSize and maxSize, replacing fontSize) to the
  // largest size at which it fits the rect: translations differ in length.
  bool bestFit = false;
  float minSize = 12.0f;
  float maxSize = 48.0f;
  bool bold = false;
  float outlineWidth = 0.0f;  // canvas units; 0 draws no outline
  Color outlineColor = Color::Black();
  float lineSpacing = 1.0f;

  Text();
  ~Text() override;

  // Size of the text at fontSize on one line per paragraph (width) and wrapped
  // in the rect's width when wrap is on (height), in canvas units.
  float preferredWidth();
  float preferredHeight();
  // The size the text is drawn at after best fit, in canvas units.
  float shownFontSize();
  // Times the text was rendered into pictures, for tests and benchmarks.
  int rasterisations() const { return rasterisations_; }

  void Draw(UiPainter& painter, const Rect& rect, const Affine2& toCanvas) override;
  void OnDestroy() override;

 private:
  struct Shown {
    std::string text;
    int rectWidth = -1;
    int rectHeight = -1;
    float scale = 0.0f;
    float fontSize = 0.0f, minSize = 0.0f, maxSize = 0.0f, outlineWidth = 0.0f, lineSpacing = 0.0f;
    bool wrap = false, bestFit = false, bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
  };
  bool ShownIsCurrent(int rectWidth, int rectHeight, float scale) const;
  void Remember(int rectWidth, int rectHeight, float scale);
  void LayOut(FontLibrary& fonts, int rectWidth, int rectHeight, float scale);
  void Rebuild(UiPainter& painter, int rectWidth, int rectHeight);
  void ReleaseTextures();
  int OutlinePixels(float scale) const;
  Rect QuadIn(const Rect& rect, float scale) const;

  Shown shown_;
  TextLayout layout_;
  TextLayout measure_;  // for preferred sizes, so that measuring leaves the drawn text alone
  TextRasterizer rasterizer_;
  int shownPixelSize_ = 0;
  SDL_Texture* fill_ = nullptr;
  SDL_Texture* outline_ = nullptr;
  unsigned textureGeneration_ = 0;  // of the renderer the textures belong to; 0 none
  int rasterisations_ = 0;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
};

}  // namespace hh
