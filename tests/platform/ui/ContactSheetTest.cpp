#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/ui/ContactSheet.hpp"

namespace {

namespace fs = std::filesystem;
using hh::ContactSheet;

class ContactSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // A plain picture of one colour.
  fs::path Picture(const std::string& name, int w, int h, Uint8 red) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 0, 0, 255));
    fs::path p = dir / name;
    IMG_SavePNG(s, p.c_str());
    SDL_FreeSurface(s);
    return p;
  }

  // One folder per test: the suite runs the two at once, and each removes its folder at the end.
  fs::path dir = fs::temp_directory_path() /
                 ("helihaul-contact-sheet-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(ContactSheetTest, LaysThePicturesOutInRowsWithRoomForCaptions) {
  std::vector<ContactSheet::Entry> entries;
  for (int i = 0; i < 5; ++i) entries.push_back({Picture("p" + std::to_string(i) + ".png", 40, 20, 200), std::to_string(i + 1)});
  const fs::path out = dir / "sheet.png";
  ContactSheet::Write(entries, 2, out);

  SDL_Surface* sheet = IMG_Load(out.c_str());
  ASSERT_NE(sheet, nullptr);
  // Two columns and three rows of 40x20 pictures, each with a caption below.
  EXPECT_GT(sheet->w, 2 * 40);
  EXPECT_LT(sheet->w, 2 * 40 + 40);
  EXPECT_GT(sheet->h, 3 * 20 + 3 * 12);
  SDL_FreeSurface(sheet);
}

TEST_F(ContactSheetTest, AMissingPictureIsNamed) {
  try {
    ContactSheet::Write({{dir / "none.png", "1"}}, 1, dir / "sheet.png");
    FAIL() << "a missing picture was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("none.png"), std::string::npos) << e.what();
  }
}

}  // namespace
