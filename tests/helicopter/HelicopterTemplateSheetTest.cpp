/*
 * Lays the helicopter models out on a grid, one to a cell, draws the sheet and checks single
 * pixels against the sky colour. The models are placed bare, through a driver each for their
 * colours, or beside a box tagged as a vehicle to make them crash. Each test shoots the picture
 * before it samples it, and a pixel that still matches the sky means nothing was drawn there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../support/PreviewSheet.hpp"
#include "content/HelicopterPrefabs.hpp"
#include "helicopter/HandlerTrigger.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr float kCellW = 4.0f;
constexpr float kCellH = 3.0f;
constexpr Color kSky = Color::Hex(0x8ccdf0);
constexpr float kFrame = 1.0f / 60.0f;

// Compares each channel on its own and leaves alpha out; a difference of exactly the tolerance
// still counts as near.
bool Near(Color a, Color b) {
  constexpr float kTolerance = 0.05f;
  return std::fabs(a.r - b.r) <= kTolerance && std::fabs(a.g - b.g) <= kTolerance && std::fabs(a.b - b.b) <= kTolerance;
}

// The twelve templates as the level shows them, uncoloured (the parts' light
// grey), rotors caught mid-turn; HELIHAUL_SCREENSHOT_DIR keeps the pictures.
class HelicopterTemplateSheetTest : public testing::PreviewSheet {
 protected:
  void SetUp() override {
    // The grid is 4 x 4 = 16 units wide and 3 x 3 = 9 high, the same shape as 2400 by 1350; the
    // third argument is half its height, 4.5.
    OpenSheet(2400, 1350, kRows * kCellH / 2.0f, kSky);
    // Without gravity the models stay in their cells while frames run.
    rt.AddModule(std::make_unique<PhysicsWorld>())->SetGravity({});
    models = HelicopterPrefabs::Models();
  }
  static Vec2 Cell(int k) {
    // Cells fill row by row from the top left, centred on the origin. The integer division picks
    // the row: k = 0 gives (-6, 3), k = 5 gives (-2, 0) and k = 11 gives (6, -3).
    return {(k % kColumns - (kColumns - 1) / 2.0f) * kCellW, ((kRows - 1) / 2.0f - k / kColumns) * kCellH};
  }
  std::vector<HelicopterController*> PlaceAll() {
    std::vector<HelicopterController*> out;
    for (size_t k = 0; k < models.size(); ++k)
      out.push_back(rt.Instantiate(models[k], Cell(static_cast<int>(k)))->GetComponent<HelicopterController>());
    return out;
  }
  std::vector<Prefab> models;
};

TEST_F(HelicopterTemplateSheetTest, EveryModelShowsItsBodyAndItsHook) {
  const std::vector<HelicopterController*> placed = PlaceAll();
  for (int i = 0; i < 7; ++i) rt.Frame(kFrame);
  Shoot("helicopter_templates.png");
  for (HelicopterController* model : placed) {
    SCOPED_TRACE(model->gameObject().name);
    EXPECT_FALSE(Near(PixelAt(model->transform().position()), kSky));
    const Transform& hook = model->handlerTrigger->transform();
    EXPECT_FALSE(Near(PixelAt(hook.position() + Vec2{0.0f, -0.1f}), kSky)) << "the cable under the hook point";
  }
}

// Each model placed by a driver of its own, so the garage's default colours
// go on by the driver's rule (from model 9 on the rotors wear part 5's colour).
TEST_F(HelicopterTemplateSheetTest, TheDriverColoursEveryModelFromTheGarage) {
  SerializationData* previous = SerializationData::currentData;
  SerializationData::currentData = SerializationData::Create();
  std::vector<HelicopterController*> placed;
  for (int k = 0; k < static_cast<int>(models.size()); ++k) {
    SerializationData::currentData->currentHelicopter = k;
    rt.BeginBuild();
    GameObject* o = rt.CreateObject("HelicopterActivator");
    HelicopterActivator* driver = o->AddComponent<HelicopterActivator>();
    driver->helicopterObjects = models;
    driver->helicopterColors = HelicopterPrefabs::Palette();
    rt.EndBuild();
    // The driver sets its model down at an offset of its own. Taking that offset off the cell's
    // centre makes the model, not the driver, land in the middle of the cell.
    const Vec2 pad = driver->currentHelicopter->transform().localPosition();
    o->transform().SetPosition(Cell(k) - pad);
    placed.push_back(driver->currentHelicopter.get());
  }
  Shoot("helicopter_templates_coloured.png");
  // These checks do not end the test on failure, so the record below is put back either way.
  for (HelicopterController* model : placed)
    EXPECT_FALSE(Near(PixelAt(model->transform().position()), kSky)) << model->gameObject().name;
  SerializationData::currentData = previous;
}

TEST_F(HelicopterTemplateSheetTest, ACrashShowsTheWreckInFireAndSmoke) {
  const std::vector<HelicopterController*> placed = PlaceAll();
  for (HelicopterController* model : placed) {
    GameObject* truck = rt.CreateObject("Truck");
    truck->tag = "Vehicle";
    // The box reaches from 0.8 to 1.6 right of the model's middle, inside the cell's half width of
    // 2, so it stays clear of the neighbouring model.
    truck->transform().SetPosition(model->transform().position() + Vec2{1.2f, -0.2f});
    truck->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.6f});
  }
  // Half a second, for the crash to happen and the fire and smoke to show.
  for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
  Shoot("helicopter_template_crashes.png");
  for (HelicopterController* model : placed) {
    SCOPED_TRACE(model->gameObject().name);
    EXPECT_FALSE(model->helicopterRun);
    EXPECT_FALSE(Near(PixelAt(model->transform().position()), kSky));
  }
}

}  // namespace
}  // namespace hh
