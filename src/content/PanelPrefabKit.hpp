#pragma once
#include <string>

#include "platform/core/Vec2.hpp"

namespace hh {

class Button;
class GameObject;
class Image;
class Text;

// The pieces every menu panel is made of, in the options panel's look: a
// dimmed screen that keeps presses from the menu below, a rounded frame, a
// title on a header plate, wide text buttons and a round close cross. Each
// piece adds its parts in a fixed order (an element's picture before its
// text), which is what the menu's numbering of a panel's parts relies on.
class PanelPrefabKit {
 public:
  static constexpr float kButtonHeight = 88.0f;  // every touch target is at least 80 high
  static constexpr float kBodyFont = 32.0f;
  static constexpr float kBodyMinFont = 18.0f;
  static constexpr float kButtonFont = 38.0f;
  static constexpr float kButtonMinFont = 18.0f;

  // rect 0 and image 0 of the panel: the dimmed screen.
  static void Dim(GameObject& root);
  // The frame (a rect and an image), centred on the screen.
  static GameObject& Frame(GameObject& root, const std::string& name, Vec2 size);
  // A header plate at the top of the frame (an image) with its title (a text).
  static Text& Header(GameObject& frame, Vec2 size);
  // A block of wrapped text that shrinks to fit.
  static Text& Body(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size, float font);
  // A text button whose label shrinks to fit on one line (a rect, an image, a
  // button, then the label's rect and text).
  static Button& WideButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size);
  // Inside the top right corner, clear of the title and of the screen's edge.
  static constexpr Vec2 kCloseAt{-54.0f, -54.0f};
  // The round close cross, by default in a frame's top right corner (a button, then two images).
  static Button& CloseCross(GameObject& parent, const std::string& name = "CloseButton", Vec2 anchor = {1.0f, 1.0f},
                            Vec2 at = kCloseAt);
  // A round button with a picture.
  static Button& RoundButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size);
  // Makes a text shrink between its size and minSize to fit its rect.
  static void Fit(Text& text, float size, float minSize, bool wrap);
};

}  // namespace hh
