#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../services/ServicesFixture.hpp"
#include "content/MenuScene.hpp"
#include "menu/MenuManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/device/Device.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh::testing {

// The menu scene as a player meets it, on the services object the launch
// makes, with a fixed day. Open() enters it with the record as it stands.
class MenuFixture : public ServicesFixture {
 protected:
  static constexpr int kToday = 200;

  explicit MenuFixture(int width = 1280, int height = 720) : ServicesFixture(width, height) {
    Device::SetToday(kToday);
    rt.RegisterScene("MenuScene", MenuScene::Build);
    rt.RegisterScene("LoadingScene", [](Runtime&) {});
  }
  ~MenuFixture() override { Device::ClearToday(); }

  // A player past the first start: language chosen, today's reward claimed,
  // consent answered; the menu opens with no panel over it.
  void Settle() {
    record().language = 1;
    record().lastDay2 = kToday;
    record().statusEEA = MenuManager::kStatusOutside;
  }

  void Open() {
    rt.LoadScene("MenuScene");
    Frame();
  }

  MenuManager& menu() { return *rt.FindByName("MenuManager")->GetComponent<MenuManager>(); }
  bool Shown(std::string_view name) { return Find(name) != nullptr; }
  template <class T>
  T& Part(std::string_view object) {
    GameObject* o = Find(object);
    EXPECT_NE(o, nullptr) << "no " << object;
    return *o->GetComponent<T>();
  }
  // The first text at or below an object, as a label reads.
  std::string TextOf(std::string_view object) {
    GameObject* o = Find(object);
    return o ? o->GetComponentInChildren<Text>(true)->text : std::string("<no ") + std::string(object) + ">";
  }
  bool Playing() { return audio->activeVoices() > 0; }
  // Lets every sound end, so that the next check hears only what comes after.
  void Quiet() {
    for (int i = 0; i < 600 && Playing(); ++i) Frame();
  }
};

}  // namespace hh::testing
