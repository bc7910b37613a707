#include <gtest/gtest.h>

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "services/GlobalFunctions.hpp"

namespace hh {
namespace {

// The launch scene makes the services object; coming back to it must not make a second.
TEST(GlobalFunctionsTest, OneSurvivesEverySceneLoad) {
  Runtime rt;
  rt.RegisterScene("Launch", [](Runtime& r) {
    GameObject* o = r.CreateObject("GlobalFunctions");
    o->tag = GlobalFunctions::kTag;
    o->AddComponent<GlobalFunctions>();
  });
  rt.RegisterScene("Menu", [](Runtime&) {});
  rt.LoadScene("Launch");
  GameObject* first = rt.FindWithTag(GlobalFunctions::kTag);
  for (const char* scene : {"Menu", "Launch", "Menu"}) {
    rt.LoadScene(scene);
    rt.Frame(0.02f);
    ASSERT_EQ(rt.FindAllWithTag(GlobalFunctions::kTag).size(), 1u) << scene;
    EXPECT_EQ(rt.FindWithTag(GlobalFunctions::kTag), first);
  }
}

}  // namespace
}  // namespace hh
