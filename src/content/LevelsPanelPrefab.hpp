#pragma once

namespace hh {

class Button;
class GameObject;
class ScrollPanel;
class Text;

// The level strip over the menu: 100 level buttons ("LevelButton0" ..
// "LevelButton99") on a strip that a finger drags sideways, the overall
// progress above it and a close cross ("LevelsBackButton") after them. The
// strip is the panel's second rect and the level buttons are its first 100
// buttons. Each level button's images: 0 its locked face, 1 the open face,
// 2 the won face, 3 the number plate's shine, 4..6 stars 1..3; its first text
// the level's number.
class LevelsPanelPrefab {
 public:
  static constexpr int kLevels = 100;
  static constexpr float kButtonWidth = 150.0f;
  static constexpr float kButtonHeight = 170.0f;
  static constexpr float kButtonStep = 180.0f;
  static constexpr float kStripMargin = 60.0f;  // before the first and after the last button
  static constexpr float kStripWidth = 2.0f * kStripMargin + kButtonStep * (kLevels - 1) + kButtonWidth;

  struct Parts {
    GameObject* panel;
    ScrollPanel* scrollPanel;
    Text* progressText;
    Text* progressValueText;
    Button* backButton;
    Button* levelButtons[kLevels];
  };

  // Builds the panel under the canvas, inactive.
  static Parts Build(GameObject& canvas);

 private:
  static Button& LevelButton(GameObject& strip, int level);
};

}  // namespace hh
