#include "LevelPrefabs.hpp"

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentJson.hpp"
#include "content/WorldArt.hpp"
#include "level/BackgroundRewinder.hpp"
#include "level/GrassEdge.hpp"
#include "level/ItemsManager.hpp"
#include "level/LevelFile.hpp"
#include "level/LevelTables.hpp"
#include "level/TerrainFill.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/LoseTrigger.hpp"
#include "world/WinTrigger.hpp"

namespace hh {
namespace {

constexpr const char* kGroundTag = "Ground";
constexpr const char* kWaterTag = "Water";
constexpr const char* kSceneryLayer = "Scenery";
constexpr const char* kTerrainLayer = "Terrain";
constexpr const char* kForegroundLayer = "Foreground";

// One repeat of a terrain fill picture, in world units.
constexpr Vec2 kFillRepeat{6.0f, 6.0f};
constexpr float kRoadY = -3.8f;

// The grass strip: a tinted edge with its tufts standing above the road line.
constexpr Vec2 kGrassPieceSize{GrassEdge::kPieceLength, 0.5f};
constexpr Vec2 kGrassPivot{0.5f, 0.7f};
constexpr int kGrassOverFill = 1;

// The goal: a trigger tall and wide enough for any vehicle, from below the
// road to well above the tallest load a truck could carry.
constexpr const char* kFlagPicture = "goal.flag";
constexpr Vec2 kGroundFlagRest{60.0f, -3.49f};
constexpr Vec2 kGroundGoalSize{2.0f, 10.0f};
constexpr Vec2 kGroundGoalOffset{0.0f, 4.0f};

// The water flag stands on the level's goal island; its template sits here and
// only its first child moves, so this and the island top in the level files
// agree (tools/levels/make_levels.py: WATER_FLAG_X, WATER_FLAG_Y).
constexpr Vec2 kWaterFlagRest{80.0f, -4.73f};
constexpr Vec2 kWaterFlagChildRest{85.66f, 3.23f};
// The ship meets the goal before its bow touches the island.
constexpr Vec2 kWaterGoalSize{4.0f, 10.0f};
constexpr Vec2 kWaterGoalOffset{-1.5f, 3.0f};

// The water: surface, front wave, the floor the hulls rest on, and the
// parent of the scenery packages (child 3, where the builder looks).
constexpr float kWaterLeft = 5.6f;
constexpr float kWaterRight = 420.0f;
constexpr float kWaterSurface = -2.6f;
constexpr float kWaterDepth = 11.4f;  // down to the bottom of the terrain outlines
constexpr Vec2 kWaterRepeat{8.0f, kWaterDepth};
constexpr float kWaveBelow = 0.75f;
constexpr float kWaveAbove = 0.1f;
constexpr Vec2 kWaveRepeat{4.0f, kWaveBelow + kWaveAbove};
constexpr float kFloorTop = -3.0f;
constexpr float kFloorThickness = 1.0f;
constexpr int kWaterOverFill = 2;

// Scenery pieces of a water level's rewinder, shifted as one by the builder.
constexpr float kWaterSceneryXs[] = {20.0f, 75.0f, 130.0f, 185.0f};
constexpr int kWaterSceneryFirstPackage = 1;

// Scenery packages, until their description file gives real sizes.
constexpr int kPackagesPerTerrain = 10;
constexpr Vec2 kPackagePlaceholderSize{6.0f, 4.0f};
constexpr Vec2 kPackagePlaceholderPivot{0.5f, 0.75f};

constexpr Color kGrassColors[LevelTables::kTerrainCount] = {
    Color::Hex(0x6cbf3a),  // grass
    Color::Hex(0xc8902e),  // autumn
    Color::Hex(0x8a9a5b),  // rocky
    Color::Hex(0x4fa3c7),  // water (never drawn)
    Color::Hex(0x2f9e44),  // jungle
    Color::Hex(0xd9b96a),  // desert
    Color::Hex(0x93b84a),  // railway plains
    Color::Hex(0xf2f6fa),  // snow
};
// The ground colour of each terrain's fill picture, for the plain fill under it.
constexpr Color kFillColors[LevelTables::kTerrainCount] = {
    Color::Hex(0x9a6a43), Color::Hex(0x8e5a36), Color::Hex(0x8c8a92), Color::Hex(0xe7cf95),
    Color::Hex(0x6b4a30), Color::Hex(0xe8bd72), Color::Hex(0x9b8f80), Color::Hex(0xe3ecf5),
};
// Under the picture of its own object.
constexpr int kBackingOrder = -1;

constexpr Color kBlackObstacle = Color::Hex(0x2b2d33);

const WorldArt& Art() {
  static const WorldArt art = WorldArt::LoadDefault();
  return art;
}

Sprite FlagSprite() {
  const WorldPicture* picture = Art().Find(kFlagPicture);
  return Sprite{picture->file, picture->size, picture->pivot};
}

std::string PackageFile(int index) {
  return "scenery/t" + std::to_string(index / kPackagesPerTerrain) + "_p" + std::to_string(index % kPackagesPerTerrain) +
         ".svg";
}

// Sizes and pivots from data/scenery/packages.json where it lists the
// package's file; placeholders otherwise.
const std::vector<Sprite>& PackageSprites() {
  static const std::vector<Sprite> sprites = [] {
    std::vector<Sprite> out;
    for (int i = 0; i < ItemsManager::kBackgroundPackageCount; ++i)
      out.push_back(Sprite{PackageFile(i), kPackagePlaceholderSize, kPackagePlaceholderPivot});
    const std::filesystem::path file = Resources::Path("scenery/packages.json");
    if (!std::filesystem::exists(file)) return out;
    const nlohmann::json root = ContentJson::ReadFile(file);
    for (const nlohmann::json& entry : root.value("packages", nlohmann::json::array())) {
      for (Sprite& sprite : out) {
        if (entry.value("file", std::string()) != sprite.path) continue;
        sprite.size = ContentJson::Point(entry.at("size"));
        sprite.pivot = ContentJson::Point(entry.at("pivot"));
      }
    }
    return out;
  }();
  return sprites;
}

void AddSprite(GameObject& object, const Sprite& sprite, const char* layer, int order = 0) {
  auto* renderer = object.AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->SetSortingLayer(layer);
  renderer->sortingOrder = order;
}

void AddGround(GameObject& root, const std::vector<Vec2>& outline, int terrain, int index) {
  GameObject* ground = root.runtime().CreateObject("Ground" + std::to_string(index), &root.transform());
  ground->tag = kGroundTag;
  ground->AddComponent<PolygonCollider2D>()->SetPoints(outline);
  auto* renderer = ground->AddComponent<MeshRenderer>();
  renderer->material.texturePath = "terrain/fill" + std::to_string(terrain) + ".svg";
  renderer->material.textureScale = kFillRepeat;
  GameObject* backing = root.runtime().CreateObject("Backing", &ground->transform());
  auto* plain = backing->AddComponent<MeshRenderer>();
  plain->material.color = kFillColors[terrain];
  plain->sortingOrder = kBackingOrder;
  ground->AddComponent<TerrainFill>()->backing = plain;
}

void AddLoseArea(GameObject& root, const LevelFile::LoseArea& area, int index) {
  GameObject* object = root.runtime().CreateObject("LoseArea" + std::to_string(index), &root.transform());
  object->transform().SetLocalPosition(area.at);
  auto* box = object->AddComponent<BoxCollider2D>();
  box->SetTrigger(true);
  box->SetSize(area.size);
  object->AddComponent<LoseTrigger>()->type = area.type;
}

void AddRewinder(GameObject& root, bool water) {
  GameObject* rewinder = root.runtime().CreateObject("BackgroundRewinder", &root.transform());
  rewinder->AddComponent<BackgroundRewinder>();
  GameObject* scenery = root.runtime().CreateObject("Scenery", &rewinder->transform());
  if (!water) return;
  const int firstPackage = LevelTables::kWaterTerrain * kPackagesPerTerrain + kWaterSceneryFirstPackage;
  int n = 0;
  for (float x : kWaterSceneryXs) {
    GameObject* piece = root.runtime().CreateObject("SceneryPiece" + std::to_string(n), &scenery->transform());
    piece->transform().SetLocalPosition({x, 0.0f});
    AddSprite(*piece, PackageSprites()[static_cast<size_t>(firstPackage + n)], kSceneryLayer);
    ++n;
  }
}

void BuildLevelRoot(GameObject& root, int level) {
  const LevelFile& file = LevelFile::Get(level);
  int n = 0;
  for (const std::vector<Vec2>& outline : file.ground) AddGround(root, outline, file.terrain, n++);
  n = 0;
  for (const LevelFile::LoseArea& area : file.loseAreas) AddLoseArea(root, area, n++);
  AddRewinder(root, file.terrain == LevelTables::kWaterTerrain);
}

void AddGoalArea(GameObject& object, Vec2 size, Vec2 offset) {
  auto* box = object.AddComponent<BoxCollider2D>();
  box->SetTrigger(true);
  box->SetSize(size);
  box->SetOffset(offset);
  object.AddComponent<WinTrigger>();
}

// A band of water whose top edge is at the band object's y: the picture
// repeats sideways and shows once from top to bottom (its height is one repeat).
void WaterBand(GameObject& root, const char* name, float top, float height, const char* picture, Vec2 repeat,
               const char* layer, int order, bool backed) {
  GameObject* band = root.runtime().CreateObject(name, &root.transform());
  band->transform().SetLocalPosition({0.0f, top});
  auto* renderer = band->AddComponent<MeshRenderer>();
  renderer->material.texturePath = picture;
  renderer->material.textureScale = repeat;
  renderer->SetMesh(Mesh::Quad({kWaterLeft, -height}, {kWaterRight, 0.0f}));
  renderer->SetSortingLayer(layer);
  renderer->sortingOrder = order;
  if (!backed) return;
  // The same picture stretched once under the repeats, for the pixel the
  // renderer may leave between two of them. (A see-through band goes without:
  // twice over it would read darker.)
  GameObject* backing = root.runtime().CreateObject(std::string(name) + "Backing", &band->transform());
  auto* plain = backing->AddComponent<MeshRenderer>();
  plain->material.texturePath = picture;
  plain->SetMesh(Mesh::Quad({kWaterLeft, -height}, {kWaterRight, 0.0f}));
  plain->SetSortingLayer(layer);
  plain->sortingOrder = order - 1;
}

}  // namespace

std::vector<Prefab> LevelPrefabs::LevelRoots() {
  std::vector<Prefab> roots;
  for (int level = 0; level < LevelTables::kLevelCount; ++level)
    roots.push_back({"Level" + std::to_string(level), [level](GameObject& root) { BuildLevelRoot(root, level); }});
  return roots;
}

Prefab LevelPrefabs::Grass() {
  return {"Grass", [](GameObject& root) {
            root.transform().SetLocalPosition({0.0f, kRoadY});
            AddSprite(root, Sprite{"level/grass_strip.svg", kGrassPieceSize, kGrassPivot}, kTerrainLayer, kGrassOverFill);
            root.AddComponent<GrassEdge>();
          }};
}

Prefab LevelPrefabs::GrassFlag() {
  return {"GrassFlag", [](GameObject& root) {
            root.transform().SetLocalPosition(kGroundFlagRest);
            AddSprite(root, FlagSprite(), "Default");
            AddGoalArea(root, kGroundGoalSize, kGroundGoalOffset);
          }};
}

Prefab LevelPrefabs::Water() {
  return {"Water", [](GameObject& root) {
            WaterBand(root, "Surface", kWaterSurface, kWaterDepth, "level/water_body.svg", kWaterRepeat, kTerrainLayer,
                      kWaterOverFill, true);
            WaterBand(root, "FrontWave", kWaterSurface + kWaveAbove, kWaveAbove + kWaveBelow, "level/water_wave.svg",
                      kWaveRepeat, kForegroundLayer, 0, false);
            GameObject* floor = root.runtime().CreateObject("Floor", &root.transform());
            floor->tag = kWaterTag;
            floor->transform().SetLocalPosition({(kWaterLeft + kWaterRight) / 2.0f, kFloorTop - kFloorThickness / 2.0f});
            floor->AddComponent<BoxCollider2D>()->SetSize({kWaterRight - kWaterLeft, kFloorThickness});
            root.runtime().CreateObject("Packages", &root.transform());
          }};
}

Prefab LevelPrefabs::WaterFlag() {
  return {"WaterFlag", [](GameObject& root) {
            root.transform().SetLocalPosition(kWaterFlagRest);
            GameObject* flag = root.runtime().CreateObject("Flag", &root.transform());
            flag->transform().SetLocalPosition(kWaterFlagChildRest);
            AddSprite(*flag, FlagSprite(), "Default");
            AddGoalArea(*flag, kWaterGoalSize, kWaterGoalOffset);
          }};
}

std::vector<Prefab> LevelPrefabs::BackgroundPackages() {
  std::vector<Prefab> packages;
  for (int i = 0; i < ItemsManager::kBackgroundPackageCount; ++i)
    packages.push_back({"Package" + std::to_string(i),
                        [i](GameObject& root) { AddSprite(root, PackageSprites()[static_cast<size_t>(i)], kSceneryLayer); }});
  return packages;
}

std::array<Color, 8> LevelPrefabs::GrassColors() {
  std::array<Color, 8> colors;
  for (int t = 0; t < LevelTables::kTerrainCount; ++t) colors[static_cast<size_t>(t)] = kGrassColors[t];
  return colors;
}

Color LevelPrefabs::BlackObstacleColor() { return kBlackObstacle; }

void LevelPrefabs::Furnish(ItemsManager& builder) {
  builder.grass = Grass();
  builder.grassFlag = GrassFlag();
  builder.water = Water();
  builder.waterFlag = WaterFlag();
  builder.itemsPrefabs = LevelRoots();
  builder.grassColors = GrassColors();
  builder.backgroundPackages = BackgroundPackages();
  builder.blackObstacleColor = BlackObstacleColor();
}

}  // namespace hh
