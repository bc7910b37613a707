#pragma once
#include <stdexcept>
#include <string>

#include "platform/ui/FontLibrary.hpp"

namespace hh::testing {

// Fonts come from Debian packages; without them there is no text to test.
inline bool FontsMissing(std::string& why) {
  FontLibrary fonts;
  try {
    fonts.Locate(FontFace::Regular);
    fonts.Locate(FontFace::BengaliRegular);
    return false;
  } catch (const std::runtime_error& e) {
    why = e.what();
    return true;
  }
}

}  // namespace hh::testing

#define HH_SKIP_WITHOUT_FONTS()                              \
  do {                                                       \
    std::string why_;                                        \
    if (::hh::testing::FontsMissing(why_)) GTEST_SKIP() << why_; \
  } while (0)
