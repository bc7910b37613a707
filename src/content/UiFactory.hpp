#pragma once
#include <string>

#include "platform/core/Color.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class Button;
class GameObject;
class Image;
class Runtime;
class Text;

// Builds the interface pieces every scene uses, in the game's one look:
// flat bright shapes with dark outlines, bold labels.
class UiFactory {
 public:
  static constexpr Color kInk = Color::Hex(0x1d2b3a);
  static constexpr Color kSky = Color::Hex(0x8fd0f5);
  static constexpr Color kCream = Color::Hex(0xfff6e0);
  static constexpr float kTitleSize = 120.0f;
  static constexpr float kLabelSize = 44.0f;
  static constexpr float kCaptionSize = 48.0f;
  // The line across the top of the menu and the level that the corner
  // controls are centred on, from the top of the screen.
  static constexpr float kTopLineY = -62.0f;

  // A canvas covering the screen.
  static GameObject& Canvas(Runtime& runtime, const std::string& name, int sortingOrder = 0);
  // An element anchored at a point of its parent, `size` canvas units big.
  static GameObject& Element(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
  // A picture from data/art, or a plain block of colour when `art` is empty.
  static Image& Picture(GameObject& parent, const std::string& name, const std::string& art, Vec2 anchor,
                        Vec2 position, Vec2 size);
  // Covers its parent with a picture.
  static Image& Backdrop(GameObject& parent, const std::string& name, const std::string& art);
  static Text& Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                     Vec2 anchor, Vec2 position, Vec2 size);
  static Button& TextButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                            Vec2 position, Vec2 size);
  // A round button showing a picture from data/art on its face.
  static Button& IconButton(GameObject& parent, const std::string& name, const std::string& icon, Vec2 anchor,
                            Vec2 position, Vec2 size, Vec2 iconSize);

  // The top right corner of the menu and the level: the gold display, a coin
  // and the amount (the text is named "GoldText"), left of the options button.
  static Text& GoldDisplay(GameObject& canvas);
  static Button& OptionsButton(GameObject& canvas);
};

}  // namespace hh
