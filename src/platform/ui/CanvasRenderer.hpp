#pragma once

namespace hh {

class Canvas;
class GameObject;
class UiPainter;
struct Affine2;
struct Rect;

// Draws a canvas's hierarchy in order: an element, then its children, later
// siblings over earlier ones. Inactive objects and elements scaled to nothing
// are skipped with everything below them.
class CanvasRenderer {
 public:
  static void Draw(Canvas& canvas, UiPainter& painter);

 private:
  static void DrawObject(GameObject& object, const Rect& parentRect, const Affine2& parentToCanvas,
                         UiPainter& painter, bool isRoot);
};

}  // namespace hh
