/*
 * Compares the width and height that SvgSize::Read takes from SVG text with those of the surface
 * SDL_image makes from the same text. One parameterised test runs over a table of spellings: plain
 * pixels, a viewBox, fractions, units, single quotes, a commented-out tag. A second test feeds
 * text without a usable size and expects a refusal.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "platform/render/SvgSize.hpp"

namespace hh {
namespace {

struct SizeCase {
  const char* name;
  const char* svg;
};

// GoogleTest finds this overload by argument lookup and prints a case by its name; without it the
// struct would be shown as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class SvgSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The size read from the text is the size the rasteriser would have made.
TEST_P(SvgSizeTest, MatchesWhatTheRasteriserMakes) {
  const std::string svg = GetParam().svg;
  // The stream reads straight from the string's bytes, so svg has to outlive the load.
  // IMG_LoadSVG_RW leaves the stream open, which is why it is closed by hand.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* raster = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  ASSERT_NE(raster, nullptr) << IMG_GetError();
  int w = 0, h = 0;
  ASSERT_TRUE(SvgSize::Read(svg, &w, &h));
  EXPECT_EQ(w, raster->w);
  EXPECT_EQ(h, raster->h);
  SDL_FreeSurface(raster);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SvgSizeTest,
    ::testing::Values(
        SizeCase{"PlainPixels", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60"><rect width="9" height="9"/></svg>)"},
        SizeCase{"WithViewBoxOfAnotherSize",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="100" viewBox="0 0 30 10"><rect width="9" height="9"/></svg>)"},
        SizeCase{"ViewBoxOnly", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0 , 64 48"><rect width="9" height="9"/></svg>)"},
        SizeCase{"FractionalSides", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100.25" height="49.5"><rect width="9" height="9"/></svg>)"},
        SizeCase{"UnitsAndSingleQuotes", R"(<svg xmlns='http://www.w3.org/2000/svg' height='72pt' width='40px'><rect width='9' height='9'/></svg>)"},
        SizeCase{"DeclarationAndComment",
                 "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n"
                 "<svg\n  stroke-width=\"3\"\n  width = \"90\" height=\"30\" xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"9\" height=\"9\"/></svg>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SvgSizeTest, SaysSoWhenTheTextGivesNoSureSize) {
  // A percentage or an em depends on surroundings the text does not give, one side alone leaves
  // the other open, and a zero side is no size.
  for (const char* svg : {"this is not a picture", "<svg width=\"50%\" height=\"10\">", "<rect width=\"4\" height=\"4\"/>",
                          "<svg width=\"10\">", "<svg width=\"2em\" height=\"2em\">", "<svg width=\"10\" height=\"0\">"}) {
    int w = -1, h = -1;
    EXPECT_FALSE(SvgSize::Read(svg, &w, &h)) << svg;
  }
}

}  // namespace
}  // namespace hh
