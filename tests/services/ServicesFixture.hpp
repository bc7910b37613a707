#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "../platform/device/TempDataDir.hpp"
#include "content/GlobalFunctionsPrefab.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/services/FileAnalytics.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/SimulatedAdvertising.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Ui.hpp"
#include "services/GlobalFunctions.hpp"
#include "services/MenuPanels.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"
#include "text/Item.hpp"

namespace hh::testing {

// The menu as the services object sees it, counting the advertising choices it was asked to open.
class FakeMenu : public MenuPanels {
 public:
  void InstantiateSelectAdsPanel() override { ++adsChoicesOpened; }
  int adsChoicesOpened = 0;
};

// The services object as the launch scene assembles it, the engine modules a
// run has (drawing only when asked), the local advertising and analytics
// stand-ins, a fresh save record in an empty data directory, and a scene
// whose canvas and gold display have been handed over.
class ServicesFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr Vec2 kGoldDisplayAt{-200.0f, -60.0f};  // from the top right corner
  static constexpr Vec2 kGoldDisplaySize{240.0f, 60.0f};

  explicit ServicesFixture(int width = 1280, int height = 720, bool draw = false) {
    Device::SetHeadless(true);
    Device::ClearOpenedUrls();
    if (draw) {
      GraphicsOptions options;
      options.headless = true;
      options.width = width;
      options.height = height;
      graphics = rt.AddModule(std::make_unique<Graphics>(options));
    }
    input = rt.AddModule(std::make_unique<Input>());
    ui = rt.AddModule(std::make_unique<Ui>());
    if (!draw) ui->SetScreenSizeForTests(width, height);
    audio = rt.AddModule(std::make_unique<AudioSystem>(true));
    ads = rt.AddModule(std::make_unique<SimulatedAdvertising>());
    Services::SetAdvertising(ads);
    Services::SetAnalytics(&analytics);
    SerializationData::currentData = SerializationData::Create();
    Item::ResetToEnglish();

    GameObject* servicesObject = rt.CreateObject("GlobalFunctions");
    GlobalFunctionsPrefab::Build(*servicesObject);
    services = servicesObject->GetComponent<GlobalFunctions>();
  }
  ~ServicesFixture() override {
    Services::SetAdvertising(nullptr);
    Services::SetAnalytics(nullptr);
  }

  SerializationData& record() { return *SerializationData::currentData; }

  // A scene's canvas and gold display, handed over as its controller does.
  void EnterScene(MenuPanels* menu) {
    canvas = rt.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* gold = rt.CreateObject("GoldText", &canvas->transform());
    RectTransform& r = RectTransform::Of(*gold);
    r.SetAnchor({1.0f, 1.0f});
    r.anchoredPosition = kGoldDisplayAt;
    r.sizeDelta = kGoldDisplaySize;
    goldText = gold->AddComponent<Text>();
    services->InitializeGlobalFunctionsObject(&RectTransform::Of(*canvas), goldText, menu);
    Frame();
  }

  void Frame() { rt.Frame(kFrame); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void FramesFor(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // The newest live, active object of a name: a panel opened again has a fresh one.
  GameObject* Find(std::string_view name) {
    const auto& all = rt.objects();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if ((*it)->IsAlive() && (*it)->activeInHierarchy() && (*it)->name == name) return it->get();
    return nullptr;
  }
  Vec2 Centre(std::string_view name) {
    GameObject* o = Find(name);
    EXPECT_NE(o, nullptr) << "no " << name;
    return o ? RectTransform::Of(*o).WorldRect().center() : Vec2{};
  }
  Vec2 Pixels(Vec2 canvasPoint) const { return ui->metrics().CanvasToPixels(canvasPoint); }

  // A finger pressing a control by its name and letting go, as a player does.
  void Tap(std::string_view name) {
    input->InjectPointerDown(1, Pixels(Centre(name)));
    Frame();
    input->InjectPointerUp(1);
    Frame();
  }
  void Drag(std::string_view name, Vec2 to) {
    input->InjectPointerDown(1, Pixels(Centre(name)));
    Frame();
    input->InjectPointerMove(1, Pixels(to));
    Frame();
    input->InjectPointerUp(1);
    Frame();
  }
  void PressBack() {
    input->InjectKey(Key::Back, true);
    Frame();
    input->InjectKey(Key::Back, false);
    Frame();
  }

  // What the save file holds now, read back as the next launch would.
  SerializationData Saved() {
    SerializationData* live = SerializationData::currentData;
    SerializationData copy;
    if (Serializer::SaveFileExists()) {
      Serializer::LoadData();
      copy = *SerializationData::currentData;
    } else {
      ADD_FAILURE() << "nothing saved";
    }
    SerializationData::currentData = live;
    return copy;
  }

  float Mixer(const char* parameter) {
    float decibels = 0.0f;
    EXPECT_TRUE(audio->mixer().GetFloat(parameter, decibels));
    return decibels;
  }

  TempDataDir data;
  FileAnalytics analytics{"analytics-test.jsonl"};
  Runtime rt;
  Graphics* graphics = nullptr;
  Input* input = nullptr;
  Ui* ui = nullptr;
  AudioSystem* audio = nullptr;
  SimulatedAdvertising* ads = nullptr;
  GlobalFunctions* services = nullptr;
  GameObject* canvas = nullptr;
  Text* goldText = nullptr;
};

}  // namespace hh::testing
