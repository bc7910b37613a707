#include "GarageModelPrefabs.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "content/ContentJson.hpp"
#include "content/HelicopterModels.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hh {
namespace {

// In front of the pad, which draws at order 0 on the same layer.
constexpr int kModelOrder = 100;
// The pad is drawn for the menu's wide view; at the level's own size a model
// would look like a toy on it.
constexpr float kShowScale = 1.35f;

std::vector<float> ReadSkidBottoms() {
  std::vector<float> out;
  const nlohmann::json file = ContentJson::ReadFile(Resources::Path("helicopters/models.json"));
  for (const nlohmann::json& m : file.at("models")) out.push_back(m.at("skidBottom").get<float>());
  return out;
}

void BuildModel(GameObject& root, const HelicopterModel& model, float skidsY, float skidBottom) {
  root.transform().SetLocalPosition({0.0f, skidsY - skidBottom * kShowScale});
  root.transform().SetLocalScale({kShowScale, kShowScale});
  SpriteRenderer* wreck = root.AddComponent<SpriteRenderer>();
  wreck->sprite = Sprite{model.crash, model.size, model.pivot};
  wreck->SetEnabled(false);
  for (size_t i : model.ColouringOrder()) {
    const HelicopterLayer& layer = model.layers[i];
    GameObject* o = root.runtime().CreateObject(layer.file.substr(layer.file.rfind('/') + 1), &root.transform());
    SpriteRenderer* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite{layer.file, model.size, model.pivot};
    r->sortingOrder = kModelOrder + static_cast<int>(i);  // the art's own drawing order
  }
}

}  // namespace

std::vector<Prefab> GarageModelPrefabs::Models(float skidsY) {
  const HelicopterModels models = HelicopterModels::LoadDefault();
  const std::vector<float> skids = ReadSkidBottoms();
  std::vector<Prefab> out;
  for (size_t i = 0; i < models.models().size(); ++i) {
    const HelicopterModel& model = models.models()[i];
    const float skidBottom = skids[i];
    out.push_back({"Garage" + model.name,
                   [model, skidsY, skidBottom](GameObject& root) { BuildModel(root, model, skidsY, skidBottom); }});
  }
  return out;
}

}  // namespace hh
