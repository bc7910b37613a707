/*
 * Checks the shipped vehicle descriptions against what the levels expect and against the pictures
 * they name, and checks that malformed description files are refused with a message that points at
 * the fault. A sheet fixture then lays the named vehicles and the wrecks out in rows, shoots them
 * to vehicles.png and reads pixels back to see that they were drawn. Offsets such as collider
 * points and wheel centres are measured from the vehicle's pivot, so the same numbers serve both
 * the geometry checks and the probing of the sheet.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/PreviewSheet.hpp"
#include "content/VehicleArt.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {
namespace {

std::filesystem::path DataDir() { return std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data"; }

VehicleArt LoadShipped() { return VehicleArt::Load(DataDir() / "vehicles" / "vehicles.json"); }

// Every picture a vehicle draws with.
std::vector<std::string> Pictures(const VehicleLook& v) {
  // The body goes in even when its name is empty, so a vehicle without one fails the file check
  // below instead of slipping through.
  std::vector<std::string> all{v.body};
  if (!v.wheel.empty()) all.push_back(v.wheel);
  if (!v.wreck.empty()) all.push_back(v.wreck);
  if (v.hasGauge) {
    all.push_back(v.gauge.background);
    all.push_back(v.gauge.fill);
  }
  return all;
}

// Points on the picture's edge count as inside: a wheel stands on its bottom.
constexpr float kEdgeSlack = 1e-4f;

// The mean of a convex ring's corners lies inside it.
Vec2 Inside(const std::vector<Vec2>& ring) {
  // The ring must hold at least one point, as its size is the divisor. For (-2, -1), (2, -1), (0,
  // 1) the sum is (0, -1) and the result (0, -0.33).
  Vec2 sum{};
  for (Vec2 p : ring) sum = sum + p;
  return sum * (1.0f / static_cast<float>(ring.size()));
}

// Turns an offset from the pivot into fractions of the picture, 0 to 1 on both axes. With size 4
// by 2 and a centred pivot, (2, -1) becomes (1, 0), a corner, and passes only through the slack. A
// margin asks the point to stay that far from all four edges.
bool InsidePicture(const VehicleLook& v, Vec2 p, float margin = 0.0f) {
  float fx = v.pivot.x + p.x / v.size.x;
  float fy = v.pivot.y + p.y / v.size.y;
  float mx = (margin - kEdgeSlack) / v.size.x;
  float my = (margin - kEdgeSlack) / v.size.y;
  return fx >= mx && fx <= 1 - mx && fy >= my && fy <= 1 - my;
}

TEST(VehicleArtTest, EveryVehicleTheLevelsUse) {
  VehicleArt art = LoadShipped();
  struct Case {
    const char* name;
    const char* kind;
    size_t wheels;
    bool wreck;
  };
  // Wheel counts and wrecks are fixed here by hand, so a change to the data file that alters
  // either has to be made in this table too.
  const Case cases[] = {
      {"truck0", "truck", 3, true}, {"truck1", "truck", 3, true},        {"truck2", "truck", 3, true},
      {"jeep", "jeep", 2, true},    {"attackJeep", "attackJeep", 2, true}, {"ship", "ship", 0, false},
      {"locomotive", "locomotive", 4, false}, {"wagon", "wagon", 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VehicleLook* v = art.Find(c.name);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->kind, c.kind);
    EXPECT_EQ(v->wheels.size(), c.wheels);
    EXPECT_EQ(!v->wreck.empty(), c.wreck);
    EXPECT_EQ(v->hasGauge, v->kind == "locomotive");
  }
  // An unknown name gives null and does not throw; callers have to check.
  EXPECT_EQ(art.Find("bicycle"), nullptr);
}

TEST(VehicleArtTest, PartsSitOnTheirPictures) {
  VehicleArt art = LoadShipped();
  // With an empty list the loop below would check nothing and still pass.
  ASSERT_FALSE(art.vehicles().empty());
  for (const VehicleLook& v : art.vehicles()) {
    SCOPED_TRACE(v.name);
    for (const std::string& file : Pictures(v)) EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() / "art" / file)) << file;
    for (Vec2 p : v.collider) EXPECT_TRUE(InsidePicture(v, p)) << p.x << ", " << p.y;
    // Every wheel of a vehicle stands on the same ground line, and within the picture.
    for (Vec2 w : v.wheels) {
      // The radius as margin makes the whole wheel fit, not just its centre.
      EXPECT_TRUE(InsidePicture(v, w, v.wheelRadius)) << w.x << ", " << w.y;
      EXPECT_FLOAT_EQ(w.y, v.wheels.front().y);
    }
    // Nothing of the body hangs below the wheels, or it would drag on the road.
    if (!v.wheels.empty()) {
      for (Vec2 p : v.collider) EXPECT_GT(p.y, v.wheels.front().y - v.wheelRadius) << p.x << ", " << p.y;
    }
    if (v.hasGauge) {
      // Two opposite corners are enough, since gauge and picture are both upright rectangles. The
      // gauge's position is its centre.
      EXPECT_TRUE(InsidePicture(v, v.gauge.position + v.gauge.size * 0.5f));
      EXPECT_TRUE(InsidePicture(v, v.gauge.position - v.gauge.size * 0.5f));
    }
    if (v.kind == "ship") {
      EXPECT_LT(v.waterline, v.deck);
      EXPECT_TRUE(InsidePicture(v, {0.0f, v.waterline}));
    }
  }
}

TEST(VehicleArtTest, BrokenFilesNameTheFault) {
  // The process id keeps test processes running side by side out of each other's files.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hh_vehicle_art-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // A sound start of one vehicle that stops after a comma: each case adds the remaining fields and
  // closes the brackets.
  const std::string head = R"({"vehicles": [{"name": "cart", "kind": "truck", "size": [4, 2], "pivot": [0.5, 0.5], "body": "b.svg", )";
  struct Case {
    const char* what;
    std::string text;
    const char* mentions;
  };
  // Each case after the first has a single fault. The nine points do form a convex ring, so only
  // their number is wrong; the line's three points all lie on y = x / 2 and enclose no area.
  const Case cases[] = {
      {"not json", "{vehicles: [", "vehicles.json"},
      {"a dent in the collider", head + R"("collider": [[-2, -1], [2, -1], [0, -0.5], [2, 1], [-2, 1]]}]})", "convex"},
      {"nine collider points",
       head + R"("collider": [[-2,-1],[-1,-1.1],[0,-1.15],[1,-1.1],[2,-1],[2,1],[1,1.1],[0,1.15],[-2,1]]}]})", "3 to 8"},
      {"a line for a collider", head + R"("collider": [[-2, -1], [0, 0], [2, 1]]}]})", "convex"},
      {"wheels without a radius", head + R"("wheel": "w.svg", "wheels": [[0, -1]], "collider": [[-2, -1], [2, -1], [0, 1]]}]})",
       "radius"},
      {"a point of three numbers", head + R"("collider": [[-2, -1, 0], [2, -1], [0, 1]]}]})", "[x, y]"},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it. Each case overwrites the last.
    std::ofstream(dir / "vehicles.json") << c.text;
    try {
      VehicleArt::Load(dir / "vehicles.json");
      // Reached only when Load returns normally. An exception of another type is not caught below
      // and fails the test as well.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::runtime_error& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("vehicles.json"), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.mentions), std::string::npos) << c.what << ": " << message;
    }
  }
  EXPECT_THROW(VehicleArt::Load(dir / "missing.json"), std::runtime_error);
  std::filesystem::remove_all(dir);
}

// --- the preview sheet ---------------------------------------------------------

constexpr int kSheetW = 2400;
constexpr int kSheetH = 1350;
// Half of the sheet's height in world units: 13.5 units over 1350 pixels make 100 pixels to a
// unit, and the 2400 pixels of width show 24 units.
constexpr float kSheetHalfHeight = 6.75f;
constexpr float kGap = 0.5f;
constexpr float kGaugeShown = 0.6f;
const Color kSheetBackground = Color::Hex(0x8ccdf0);

class VehicleSheetTest : public testing::PreviewSheet {
 protected:
  void SetUp() override {
    art = VehicleArt::LoadDefault();
    OpenSheet(kSheetW, kSheetH, kSheetHalfHeight, kSheetBackground);
  }

  // Adds one picture as a child object, so that it moves with the vehicle's root. The order
  // decides what covers what: body 0, wheels 1, gauge background 2, gauge fill 3.
  SpriteRenderer* Picture(Transform* parent, const std::string& file, Vec2 at, Vec2 size, Vec2 pivot, int order) {
    GameObject* o = rt.CreateObject(file);
    o->transform().SetParent(parent, false);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = {file, size, pivot};
    r->sortingOrder = order;
    return r;
  }

  // The vehicle put together as the game would: body, wheels turned to show
  // their spokes, and the gauge partly filled.
  void Place(const VehicleLook& v, Vec2 at, bool wrecked = false) {
    GameObject* root = rt.CreateObject(v.name);
    root->transform().SetPosition(at);
    Transform* t = &root->transform();
    if (wrecked) {
      // A wreck has no picture size of its own here; it takes the body's size and pivot, and gets
      // no wheels or gauge.
      Picture(t, v.wreck, {}, v.size, v.pivot, 0);
      return;
    }
    Picture(t, v.body, {}, v.size, v.pivot, 0);
    float turn = 0.0f;
    for (Vec2 w : v.wheels) {
      SpriteRenderer* r = Picture(t, v.wheel, w, Vec2{2, 2} * v.wheelRadius, {0.5f, 0.5f}, 1);
      // The angle accumulates, so the wheels stand at 25, 50, 75 and 100 degrees.
      r->transform().SetLocalAngle(turn += 25.0f);
    }
    if (v.hasGauge) {
      Picture(t, v.gauge.background, v.gauge.position, v.gauge.size, {0.5f, 0.5f}, 2);
      // The fill hangs from the middle of its bottom edge, half its height below the gauge's
      // centre. Scaling it in y then lowers its top and leaves the bottom in place.
      Vec2 base = v.gauge.position - Vec2{0.0f, v.gauge.fillSize.y * 0.5f};
      SpriteRenderer* fill = Picture(t, v.gauge.fill, base, v.gauge.fillSize, {0.5f, 0.0f}, 3);
      fill->transform().SetLocalScale({1.0f, kGaugeShown});
    }
  }

  // Lays vehicles out left to right along a row, centred on the sheet.
  std::vector<Vec2> Row(const std::vector<const VehicleLook*>& row, float y) {
    // Starting one gap short leaves gaps only between vehicles. Widths 4 and 6 give -0.5 + 4.5 +
    // 6.5 = 10.5, so the row runs from -5.25 to 5.25.
    float width = -kGap;
    for (const VehicleLook* v : row) width += v->size.x + kGap;
    float x = -width / 2;
    std::vector<Vec2> at;
    for (const VehicleLook* v : row) {
      // The returned point is where the pivot goes, which need not be the middle of the picture.
      at.push_back({x + v->size.x * v->pivot.x, y});
      x += v->size.x + kGap;
    }
    return at;
  }

  // One channel differing by more than 0.05 is enough. A part painted in the background's colour
  // would count as not drawn.
  bool Drawn(Vec2 world) {
    Color c = PixelAt(world);
    constexpr float kTolerance = 0.05f;
    return std::abs(c.r - kSheetBackground.r) > kTolerance || std::abs(c.g - kSheetBackground.g) > kTolerance ||
           std::abs(c.b - kSheetBackground.b) > kTolerance;
  }

  // Throws because gtest's fatal assertions work only in functions returning void.
  const VehicleLook& Get(const char* name) {
    const VehicleLook* v = art.Find(name);
    if (!v) throw std::runtime_error(std::string("no vehicle ") + name);
    return *v;
  }

  VehicleArt art;
};

TEST_F(VehicleSheetTest, EveryVehicleAndWreck) {
  const std::vector<std::vector<const char*>> rows = {
      {"truck0", "truck1", "truck2"},
      {"jeep", "attackJeep", "ship"},
      {"wagon", "locomotive"},
  };
  // One height for each row above, and the last for the wrecks.
  const float rowY[] = {4.6f, 1.5f, -1.6f, -4.9f};
  std::vector<std::pair<const VehicleLook*, Vec2>> placed;
  for (size_t r = 0; r < rows.size(); ++r) {
    std::vector<const VehicleLook*> row;
    for (const char* name : rows[r]) row.push_back(&Get(name));
    std::vector<Vec2> at = Row(row, rowY[r]);
    for (size_t i = 0; i < row.size(); ++i) {
      Place(*row[i], at[i]);
      placed.push_back({row[i], at[i]});
    }
  }
  std::vector<const VehicleLook*> wrecks;
  for (const VehicleLook& v : art.vehicles())
    if (!v.wreck.empty()) wrecks.push_back(&v);
  std::vector<Vec2> at = Row(wrecks, rowY[3]);
  for (size_t i = 0; i < wrecks.size(); ++i) Place(*wrecks[i], at[i], true);
  Shoot("vehicles.png");

  // Each picture rasterised from its file, not the placeholder.
  TextureCache& textures = graphics->textures();
  for (const VehicleLook& v : art.vehicles()) {
    SCOPED_TRACE(v.name);
    for (const std::string& file : Pictures(v)) {
      int w = 0, h = 0;
      ASSERT_TRUE(textures.NaturalSize(file, &w, &h)) << file;
      EXPECT_FALSE(textures.IsPlaceholder(textures.Get(file, w, h))) << file;
    }
    int w = 0, h = 0;
    ASSERT_TRUE(textures.NaturalSize(v.body, &w, &h));
    // Compares width to height in the file and in the world: 400 by 200 pixels on a size of 4 by 2
    // gives 2 for both.
    EXPECT_NEAR(static_cast<float>(w) / h, v.size.x / v.size.y, 0.01f) << "the body is stretched";
  }
  // Only whole vehicles are recorded in this list, so the wrecks are shown on the sheet but not
  // probed.
  for (const auto& [v, where] : placed) {
    SCOPED_TRACE(v->name);
    EXPECT_TRUE(Drawn(where + Inside(v->collider)));
    for (Vec2 w : v->wheels) EXPECT_TRUE(Drawn(where + w));
  }
}

}  // namespace
}  // namespace hh
