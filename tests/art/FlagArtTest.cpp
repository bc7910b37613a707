#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/ui/FontCheck.hpp"
#include "../support/PreviewSheet.hpp"
#include "../support/SvgRaster.hpp"
#include "content/Anchors.hpp"
#include "content/UiFactory.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/device/Resources.hpp"
#include "platform/render/TextureCache.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Ui.hpp"
#include "text/Item.hpp"

namespace hh {
namespace {

// The file names of the languages, which are also the names of their flags.
const char* const kLanguages[] = {"english", "polish",  "italian", "dutch",  "spanish", "french",
                                  "russian", "czech",   "german",  "bangla", "slovak",  "portuguese"};

std::string FlagArt(const std::string& language) { return "flags/" + language + ".svg"; }

std::string ReadArt(const std::string& path) {
  std::ifstream in(std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data" / "art" / path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using Raster = hh::testing::SvgRaster;

// --- the flags on their own -----------------------------------------------------

constexpr float kFlagShape = 1.5f;
constexpr int kCheckScale = 4;    // rasterised this many times its size, so one pixel is a small step
constexpr int kOutlineDark = 90;  // the outline's channels stay below this
constexpr int kOpaque = 250;

TEST(FlagArt, EveryLanguageHasARoundedOutlinedFlag) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const std::string svg = ReadArt(FlagArt(language));
    ASSERT_NE(svg.find("<svg"), std::string::npos) << "no flag";
    Raster natural(svg, 0, 0);
    ASSERT_TRUE(natural.ok()) << IMG_GetError();
    EXPECT_NEAR(static_cast<float>(natural.width()) / natural.height(), kFlagShape, 0.01f);

    const int w = natural.width() * kCheckScale, h = natural.height() * kCheckScale;
    Raster big(svg, w, h);
    ASSERT_TRUE(big.ok());
    // The corners are cut round: clear at the very corner...
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
      EXPECT_EQ(big.Pixel(x, y)[3], 0) << x << "," << y;
    // ...and a dark line runs along the middle of every edge, with the flag opaque inside it.
    for (auto [x, y] : {std::pair{w / 2, 1}, {w / 2, h - 2}, {1, h / 2}, {w - 2, h / 2}}) {
      const uint8_t* p = big.Pixel(x, y);
      EXPECT_GE(p[3], kOpaque) << x << "," << y;
      EXPECT_LT(std::max({p[0], p[1], p[2]}), kOutlineDark) << x << "," << y;
    }
    EXPECT_GE(big.Pixel(w / 2, h / 2)[3], kOpaque);
  }
}

// --- every language's texts and its flag, through the game's interface ---------------

// The labels that sit on buttons: they must keep to one line of their button.
const char* const kButtonKeys[] = {
    "startgame", "options", "language", "moregames", "about", "exit", "helicoptersgarage", "back",
    "buy", "select", "active", "yes", "no", "ok", "later", "never", "done", "tryagain", "watchads",
    "likeon", "takegold", "resume", "restart", "nextlevel", "tutorial", "privacypolicy", "adssettings",
    "personalizedads", "nonpersonalizedads", "noads", "moreinfo"};

// Texts that the panels wrap over several lines.
const char* const kLongKeys[] = {"tip10", "adsinfo2"};

// A translated label may be this much wider than the English one; a label
// shorter than kShortestLabel still has a button that wide. Labels shrink to
// fit their buttons: the panels' own pictures check that in every language.
constexpr float kLongestRatio = 2.0f;
// Run longer still, on a button made wide for them, and checked there.
const char* const kLongerOnAWideButton[] = {"privacypolicy"};
const char* const kShortestLabel = "Start game";

constexpr int kSheetW = 1920;
constexpr int kSheetH = 1080;  // a canvas of 1280 x 720 units
constexpr float kCanvasW = 1280.0f;
constexpr float kCanvasH = 720.0f;
const Color kSheetBackground = Color::Hex(0x8fd0f5);

constexpr float kMargin = 24.0f;
constexpr Vec2 kFlagSize{150.0f, 100.0f};
constexpr Vec2 kMenuFlagSize{60.0f, 40.0f};  // about the size the menu column shows it
constexpr float kButtonH = 54.0f;
constexpr float kButtonGap = 8.0f;
constexpr float kButtonPadding = 36.0f;
constexpr float kLabelFont = 32.0f;
constexpr float kLongFont = 26.0f;
constexpr float kLongW = 1232.0f;
constexpr float kLongH = 72.0f;

// A label's width measured the same way for every language: bold, one line.
float LabelWidth(GameObject& parent, const std::string& text, float fontSize) {
  Text& probe = UiFactory::Label(parent, "Probe", text, fontSize, Anchors::kCentre, {}, {4000.0f, 200.0f});
  probe.wrap = false;
  float width = probe.preferredWidth();
  parent.runtime().Destroy(&probe.gameObject());
  return width;
}

class LanguageSheetTest : public testing::PreviewSheet {
 protected:
  void SetUp() override {
    HH_SKIP_WITHOUT_FONTS();
    OpenSheet(kSheetW, kSheetH, 5.0f, kSheetBackground);
    ui = rt.AddModule(std::make_unique<Ui>());
    canvas = &UiFactory::Canvas(rt, "Canvas");
  }
  void TearDown() override { Item::ResetToEnglish(); }

  // One page per language: its flag large and at menu size, its button labels
  // on buttons sized for the English label (shrinking to fit, as a panel's
  // labels do), and its longest wrapped texts.
  GameObject& Page(const std::string& language) {
    GameObject& page = UiFactory::Element(*canvas, language, Anchors::kCentre, {}, {kCanvasW, kCanvasH});
    UiFactory::Picture(page, "Flag", FlagArt(language), Anchors::kTopLeft,
                       {kMargin + kFlagSize.x / 2, -kMargin - kFlagSize.y / 2}, kFlagSize);
    UiFactory::Picture(page, "MenuFlag", FlagArt(language), Anchors::kTopLeft,
                       {kMargin + kFlagSize.x / 2, -2 * kMargin - kFlagSize.y - kMenuFlagSize.y / 2}, kMenuFlagSize);
    float x = 2 * kMargin + kFlagSize.x, y = -kMargin;
    for (const char* key : kButtonKeys) {
      float w = std::ceil(std::max(english[key], shortest)) + kButtonPadding;
      if (x + w > kCanvasW - kMargin) {
        x = 2 * kMargin + kFlagSize.x;
        y -= kButtonH + kButtonGap;
      }
      Button& b = UiFactory::TextButton(page, key, *Item::Find(key), Anchors::kTopLeft,
                                        {x + w / 2, y - kButtonH / 2}, {w, kButtonH});
      Text* label = b.gameObject().GetComponentInChildren<Text>();
      label->wrap = false;
      label->bestFit = true;
      label->maxSize = kLabelFont;
      label->minSize = kLabelFont / kLongestRatio;
      x += w + kButtonGap;
    }
    y -= kButtonH + 2 * kButtonGap;
    for (const char* key : kLongKeys) {
      Text& t = UiFactory::Label(page, key, *Item::Find(key), kLongFont, Anchors::kTopLeft,
                                 {kMargin + kLongW / 2, y - kLongH / 2}, {kLongW, kLongH});
      t.bold = false;
      t.alignment = TextAnchor::UpperLeft;
      y -= kLongH + kButtonGap;
    }
    return page;
  }

  Ui* ui = nullptr;
  GameObject* canvas = nullptr;
  std::map<std::string, float> english;  // each button label's width in English
  float shortest = 0.0f;                 // the room even the shortest label gets
};

// Pictures to look at (HELIHAUL_SCREENSHOT_DIR): a page per language. The
// check beside them: no button label outgrows the room its English label has.
TEST_F(LanguageSheetTest, EveryLanguageOnItsButtonsAndPanels) {
  Item::ResetToEnglish();
  for (const char* key : kButtonKeys) english[key] = LabelWidth(*canvas, *Item::Find(key), kLabelFont);
  shortest = LabelWidth(*canvas, kShortestLabel, kLabelFont);

  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(Item::LoadJson(language));
    for (const char* key : kButtonKeys) {
      if (std::find(std::begin(kLongerOnAWideButton), std::end(kLongerOnAWideButton), std::string(key)) !=
          std::end(kLongerOnAWideButton))
        continue;
      const float room = kLongestRatio * std::max(english[key], shortest);
      EXPECT_LE(LabelWidth(*canvas, *Item::Find(key), kLabelFont), room) << key << ": " << *Item::Find(key);
    }
    GameObject& page = Page(language);
    Shoot(std::string("language_") + language + ".png");
    TextureCache& textures = graphics->textures();
    EXPECT_FALSE(textures.IsPlaceholder(textures.Get(FlagArt(language), 90, 60)));
    rt.Destroy(&page);
  }
}

// All the flags side by side, as the language panel lines them up.
TEST_F(LanguageSheetTest, AllFlagsTogether) {
  if (!std::getenv("HELIHAUL_SCREENSHOT_DIR")) GTEST_SKIP() << "only makes a picture to look at";
  constexpr int kColumns = 4;
  constexpr Vec2 kCell{300.0f, 220.0f};
  constexpr Vec2 kBigFlag{270.0f, 180.0f};
  for (int i = 0; i < static_cast<int>(std::size(kLanguages)); ++i) {
    Vec2 centre{kMargin + kCell.x * (i % kColumns + 0.5f), -kMargin - kCell.y * (i / kColumns + 0.5f)};
    UiFactory::Picture(*canvas, kLanguages[i], FlagArt(kLanguages[i]), Anchors::kTopLeft, centre, kBigFlag);
  }
  Shoot("language_flags.png");
}

}  // namespace
}  // namespace hh
