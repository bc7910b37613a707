#include "menu/FontFit.hpp"

#include <algorithm>

#include "platform/ui/Text.hpp"

namespace hh {

void FontFit::SameSize(const std::vector<Text*>& texts) {
  float smallest = 0.0f;
  bool first = true;
  for (Text* text : texts) {
    const float shown = text->shownFontSize();
    smallest = first ? shown : std::min(smallest, shown);
    first = false;
  }
  // A text that fits at its own size fits at any smaller one.
  for (Text* text : texts) {
    text->fontSize = smallest;
    text->maxSize = smallest;
  }
}

}  // namespace hh
