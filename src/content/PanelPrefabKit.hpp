#pragma once
#include <string>

#include "platform/anim/Animator.hpp"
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
  static constexpr float kTitleMinFont = 24.0f;
  static constexpr float kButtonLabelMargin = 16.0f;
  // Where a header plate hangs from the top of its frame.
  static constexpr Vec2 kHeaderAt{0.0f, -62.0f};

  // How a button's label fills its face: the inset from the face's edges, the
  // size it starts at and the least it may shrink to, and whether a long
  // language may break it over two lines.
  struct LabelFit {
    float margin;
    float font;
    float minFont;
    bool wrap;
  };
  static constexpr LabelFit kWideLabel{kButtonLabelMargin, kButtonFont, kButtonMinFont, false};

  // rect 0 and image 0 of the panel: the dimmed screen.
  static void Dim(GameObject& root);
  // The frame (a rect and an image), centred on the screen.
  static GameObject& Frame(GameObject& root, const std::string& name, Vec2 size);
  // A header plate at the top of the frame (an image) with its title (a text).
  static Text& Header(GameObject& frame, Vec2 size);
  // The same plate with other art, other names or a title that shrinks less.
  static Text& Ribbon(GameObject& frame, const std::string& name, const std::string& art, const std::string& titleName,
                      Vec2 size, float minFont);
  // A sliced plate of the header's corners (an image), drawn at its own size.
  static Image& Plate(GameObject& parent, const std::string& name, const std::string& art, Vec2 anchor, Vec2 at,
                      Vec2 size);
  // A block of wrapped text that shrinks to fit.
  static Text& Body(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size, float font);
  // A text button whose label shrinks to fit on one line (a rect, an image, a
  // button, then the label's rect and text).
  static Button& WideButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size);
  // A text button whose label fits as `fit` says (the same parts as WideButton).
  static Button& LabelButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                             const LabelFit& fit);
  // The label a text button was made with.
  static Text& LabelOf(Button& button);
  // Inside the top right corner, clear of the title and of the screen's edge.
  static constexpr Vec2 kCloseAt{-54.0f, -54.0f};
  // The round close cross, by default in a frame's top right corner (a button, then two images).
  static Button& CloseCross(GameObject& parent, const std::string& name = "CloseButton", Vec2 anchor = {1.0f, 1.0f},
                            Vec2 at = kCloseAt);
  // The options and level panels' smaller close button, 84 high, in a frame's
  // top right corner (a button, then two images; the cross is named "Cross").
  static Button& FrameCloseButton(GameObject& frame, const std::string& name);
  // A round button with a picture.
  static Button& RoundButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size);
  // A round button with another face; the face takes the presses and shows them.
  static Button& RoundButton(GameObject& parent, const std::string& name, const std::string& face, Vec2 anchor, Vec2 at,
                             Vec2 size);
  // A picture centred on a button's face, which lets presses through to it.
  static Image& Inlay(Button& button, const std::string& name, const std::string& art, Vec2 size);
  // Makes a text shrink between its size and minSize to fit its rect.
  static void Fit(Text& text, float size, float minSize, bool wrap);

  // A sliding panel that is on its way out takes no touches, from the start
  // of its leaving state until it comes back: a tap goes to what lies under
  // it, as it would once the panel has gone.
  static void NoTouchesWhileLeaving(GameObject& panel, Animator::State& leaving, Animator::State& coming);
};

}  // namespace hh
