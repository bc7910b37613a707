#pragma once
#include <vector>

namespace hh {

class Text;

// Texts that stand together (the paragraphs of one panel, the names on one
// panel's buttons) read as one set only at one size: each shrinks to fit its
// own box, and then all take the smallest of those sizes.
class FontFit {
 public:
  static void SameSize(const std::vector<Text*>& texts);
};

}  // namespace hh
