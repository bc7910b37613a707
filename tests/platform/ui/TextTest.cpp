/*
 * Follows text from string to pixels: the layout splits it into runs by script and into lines by
 * width, the rasterizer draws that layout, and the Text component measures itself in canvas units.
 * The layout tests pass one FontLibrary through each step and read runs as byte ranges of the
 * source string, so the same string must go to the layout and to the rasterizer. The component
 * tests build labels on a fixture canvas and compare their sizes as font, screen and outline
 * change.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "FontCheck.hpp"
#include "UiFixture.hpp"
#include "platform/ui/FontLibrary.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextLayout.hpp"
#include "platform/ui/TextRasterizer.hpp"

namespace hh {
namespace {

using testing::UiFixture;

const char* const kNewGame = "নতুন খেলা";    // vowel signs above, below and around their consonants
const char* const kBangla = "বাংলা ভাষা";

// Sums the width of each code point measured alone, so nothing joins or kerns. Use the face and
// pixel size of the layout it is compared with, or the comparison means nothing.
int IsolatedWidth(FontLibrary& fonts, std::string_view text, int px) {
  TTF_Font* f = fonts.Get(FontFace::BengaliRegular, px);
  int total = 0;
  for (size_t i = 0; i < text.size();) {
    size_t start = i;
    // Moves i past one whole code point, which both ends the loop and keeps the cut from falling
    // inside a multi-byte character.
    TextLayout::NextCodePoint(text, i);
    std::string one(text.substr(start, i - start));
    int w = 0, h = 0;
    TTF_SizeUTF8(f, one.c_str(), &w, &h);
    total += w;
  }
  return total;
}

TEST(TextLayoutTest, BanglaIsShapedIntoClusters) {
  HH_SKIP_WITHOUT_FONTS();
  FontLibrary fonts;
  TextLayout layout;
  constexpr int kPixels = 48;
  for (const char* s : {kNewGame, kBangla}) {
    layout.Build(fonts, s, {kPixels});
    // The space between the words has no script of its own and must not split the phrase.
    ASSERT_EQ(layout.runs().size(), 1u) << s;
    EXPECT_EQ(layout.runs()[0].face, FontFace::BengaliRegular);
    // Alone each vowel sign is drawn on a dotted circle; joined it adds little or nothing.
    EXPECT_LT(layout.width(), IsolatedWidth(fonts, s, kPixels)) << s;
  }
}

TEST(TextLayoutTest, ScriptsGetTheirFacesAndNeutralsStayInTheirRun) {
  HH_SKIP_WITHOUT_FONTS();
  FontLibrary fonts;
  TextLayout layout;
  // The digit, colon and spaces of "Level 3: " stay with the Latin run, while " 12" joins the
  // Bangla before it.
  const std::string text = std::string("Level 3: ") + kNewGame + " 12";
  layout.Build(fonts, text, {32, true});
  ASSERT_EQ(layout.runs().size(), 2u);
  EXPECT_EQ(layout.runs()[0].face, FontFace::Bold);
  // begin and end are byte offsets with end exclusive, so they fit substr directly even for
  // multi-byte text.
  EXPECT_EQ(text.substr(layout.runs()[0].begin, layout.runs()[0].end - layout.runs()[0].begin), "Level 3: ");
  EXPECT_EQ(layout.runs()[1].face, FontFace::BengaliBold);
  EXPECT_EQ(layout.runs()[1].end, text.size());
  EXPECT_GT(layout.runs()[1].x, 0);
  EXPECT_FALSE(TextLayout::ContainsBengali("Привет, world"));
  EXPECT_TRUE(TextLayout::ContainsBengali(text));
}

TEST(TextLayoutTest, WrapsAtSpacesWithinTheWidthAndBreaksAtNewlines) {
  HH_SKIP_WITHOUT_FONTS();
  FontLibrary fonts;
  TextLayout layout;
  const std::string text = "Carry the crates to the landing pad before the storm";
  layout.Build(fonts, text, {24});
  ASSERT_EQ(layout.lines().size(), 1u);
  const int oneLine = layout.width();

  // Lines of at most a third of the full width cannot hold the text in two, hence at least three
  // below.
  const int wrap = oneLine / 3;
  layout.Build(fonts, text, {24, false, wrap});
  EXPECT_GE(layout.lines().size(), 3u);
  for (const auto& line : layout.lines()) EXPECT_LE(line.width, wrap);
  // Lines keep their words whole and lose the spaces they broke at.
  std::string joined;
  for (const auto& line : layout.lines()) {
    const auto& first = layout.runs()[line.firstRun];
    if (!joined.empty()) joined += " ";
    // The last run's index is firstRun + runCount - 1, which needs a line with at least one run;
    // this text has no empty lines.
    joined += text.substr(first.begin, layout.runs()[line.firstRun + line.runCount - 1].end - first.begin);
  }
  EXPECT_EQ(joined, text);

  // A wrap width of 0 leaves only the newlines to break lines, and the doubled newline makes an
  // empty third line.
  layout.Build(fonts, "One\nTwo\n\nFour", {24, false, 0, 1.5f});
  ASSERT_EQ(layout.lines().size(), 4u);
  EXPECT_EQ(layout.lines()[2].runCount, 0u);
  EXPECT_GT(layout.lines()[1].top, 24);
  // The empty line has no runs but still takes a full line step, the same as between the first
  // two.
  EXPECT_EQ(layout.lines()[3].top - layout.lines()[2].top, layout.lines()[1].top);

  // A single word wider than the line overflows rather than splitting.
  layout.Build(fonts, "Überlandflugzeug", {24, false, 20});
  EXPECT_EQ(layout.lines().size(), 1u);
}

TEST(TextLayoutTest, MissingFontNamesThePackageWhenATextFirstNeedsIt) {
  HH_SKIP_WITHOUT_FONTS();
  // A font folder with the Latin face only.
  // Named for this process: other checkouts on the machine run this test too.
  const auto dir =
      std::filesystem::path(::testing::TempDir()) / ("helihaul-fonts-latin-only-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // create_symlink throws if the link exists, so one left by an earlier run has to go first.
  std::filesystem::remove(dir / "NotoSans-Regular.ttf");
  std::filesystem::create_symlink(FontLibrary().Locate(FontFace::Regular), dir / "NotoSans-Regular.ttf");
  FontLibrary fonts({dir});
  TextLayout layout;
  // The missing Bangla face must not matter until a text needs it, so Latin text still builds
  // here.
  EXPECT_NO_THROW(layout.Build(fonts, "Start", {24}));
  try {
    layout.Build(fonts, kBangla, {24});
    FAIL() << "Bangla drew without its font";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("font NotoSansBengali-Regular.ttf not found: install the Debian package "
                                         "fonts-noto-core"),
              std::string::npos)
        << e.what();
  }
  // Constructing with a folder that does not exist is accepted; the error comes with the first
  // Get.
  FontLibrary none({dir / "nothing-here"});
  EXPECT_THROW(none.Get(FontFace::Bold, 24), std::runtime_error);
  std::filesystem::remove_all(dir);
}

TEST(TextRasterizerTest, BanglaRendersShapedGlyphs) {
  HH_SKIP_WITHOUT_FONTS();
  FontLibrary fonts;
  TextLayout layout;
  TextRasterizer rasterizer;
  const std::string text = std::string(kBangla) + "\n" + kNewGame + "\nNew game";
  layout.Build(fonts, text, {64, false, 0, 1.0f});
  constexpr int kOutline = 3;
  // The last argument picks the layer: false draws the glyphs, true the outline around them. Each
  // surface belongs to the caller, who frees it.
  SDL_Surface* fill = rasterizer.Render(fonts, text, layout, TextRasterizer::Align::Center, kOutline, false);
  SDL_Surface* outline = rasterizer.Render(fonts, text, layout, TextRasterizer::Align::Center, kOutline, true);
  ASSERT_NE(fill, nullptr);
  ASSERT_NE(outline, nullptr);
  // The fill keeps the outline's margin too, 3 pixels on each side, so 6 in width and in height.
  EXPECT_EQ(fill->w, layout.width() + 2 * kOutline);
  EXPECT_EQ(fill->h, layout.height() + 2 * kOutline);
  // The outline layer covers more than the glyphs it surrounds.
  auto coverage = [](SDL_Surface* s) {
    long sum = 0;
    for (int y = 0; y < s->h; ++y) {
      // pitch counts bytes and may include padding after the row, so the step is made on a byte
      // pointer before the cast to pixels.
      auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      // The top byte is the alpha, so the sum measures how much is covered, whatever the colour.
      for (int x = 0; x < s->w; ++x) sum += row[x] >> 24;
    }
    return sum;
  };
  EXPECT_GT(coverage(fill), 0);
  EXPECT_GT(coverage(outline), coverage(fill));

  // For a look, where HELIHAUL_SCREENSHOT_DIR points: the text in black on white.
  const char* shots = std::getenv("HELIHAUL_SCREENSHOT_DIR");
  // Without a folder the test is already done, but both surfaces still need freeing before the
  // early return.
  if (!shots || !*shots) {
    SDL_FreeSurface(fill);
    SDL_FreeSurface(outline);
    return;
  }
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, fill->w, fill->h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 255, 255, 255));
  // Multiplying the colour by zero turns the glyphs black and leaves their alpha, which the blend
  // mode then uses to lay them over the white.
  SDL_SetSurfaceColorMod(fill, 0, 0, 0);
  SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(fill, nullptr, sheet, nullptr);
  std::filesystem::create_directories(shots);
  const std::string png = (std::filesystem::path(shots) / "bangla.png").string();
  EXPECT_EQ(IMG_SavePNG(sheet, png.c_str()), 0) << IMG_GetError();
  std::printf("rendered %s\n", png.c_str());
  SDL_FreeSurface(sheet);
  SDL_FreeSurface(fill);
  SDL_FreeSurface(outline);
}

// Each test gets a new canvas, and MakeText centres its labels on it with a size in canvas units.
class TextTest : public UiFixture {
 protected:
  void SetUp() override { canvas = MakeCanvas(); }
  Text* MakeText(Vec2 size, const std::string& s) {
    RectTransform* r = MakeElement("Label", canvas, {0.5f, 0.5f}, {}, size);
    Text* t = r->gameObject().AddComponent<Text>();
    t->text = s;
    return t;
  }
  GameObject* canvas = nullptr;
};

TEST_F(TextTest, BestFitShrinksLongTextsToTheirRectAndKeepsShortOnesLarge) {
  HH_SKIP_WITHOUT_FONTS();
  Text* longText = MakeText({240.0f, 60.0f}, "Продолжить полёт без груза");
  longText->bestFit = true;
  longText->minSize = 10.0f;
  longText->maxSize = 40.0f;
  const float shown = longText->shownFontSize();
  EXPECT_LT(shown, 40.0f);
  EXPECT_GE(shown, 10.0f);
  // Feeding the chosen size back as fontSize lets preferredHeight judge it: it must fit the 60
  // high rect, give or take 1, while 2 more must not. Together they show the fit is close to the
  // largest possible.
  longText->fontSize = shown;
  EXPECT_LE(longText->preferredHeight(), 60.0f + 1.0f);
  longText->fontSize = shown + 2.0f;
  EXPECT_GT(longText->preferredHeight(), 60.0f);

  Text* shortText = MakeText({240.0f, 60.0f}, "OK");
  shortText->bestFit = true;
  shortText->maxSize = 40.0f;
  EXPECT_FLOAT_EQ(shortText->shownFontSize(), 40.0f);
}

TEST_F(TextTest, PreferredSizeIsInCanvasUnitsWhateverTheScreen) {
  HH_SKIP_WITHOUT_FONTS();
  Text* t = MakeText({1000.0f, 100.0f}, "Deliveries");
  t->fontSize = 30.0f;
  const float at720 = t->preferredWidth();
  // The larger screen changes how many pixels a canvas unit covers, but the width in canvas units
  // should stay within 2.
  ui->SetScreenSizeForTests(2340, 1080);
  const float at1080 = t->preferredWidth();
  EXPECT_NEAR(at1080, at720, 2.0f);
  t->fontSize = 60.0f;
  EXPECT_NEAR(t->preferredWidth(), 2.0f * at1080, 4.0f);
  t->outlineWidth = 2.0f;
  // An outline of 2 widens the text on the left and on the right, hence the extra 4.
  EXPECT_NEAR(t->preferredWidth(), 2.0f * at1080 + 4.0f, 4.0f);
}

}  // namespace
}  // namespace hh
