#include <gtest/gtest.h>

#include <stdexcept>

#include "RenderFixture.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/WorldRenderer.hpp"

namespace hh::test {
namespace {

const Color kRed = Color::Hex(0xff0000);
const Color kBlue = Color::Hex(0x0000ff);
const Color kBlack = Color::Black();

class SpriteRendererTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    WriteSquare("red.svg", "#ff0000");
    WriteSquare("blue.svg", "#0000ff");
    WriteHalves("halves.svg");
  }
  SpriteRenderer* Add(const char* art, Vec2 at, Vec2 size = {2, 2}) {
    GameObject* o = rt.CreateObject(art);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = {art, size};
    return r;
  }
};

TEST_F(SpriteRendererTest, SpriteCoversItsSizeAroundItsPosition) {
  Add("red.svg", {0, 0});
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), kRed));
  EXPECT_TRUE(Near(At({0.9f, 0.9f}), kRed));
  EXPECT_TRUE(Near(At({-0.9f, -0.9f}), kRed));
  EXPECT_TRUE(Near(At({1.1f, 0}), kBlack));
  EXPECT_TRUE(Near(At({0, -1.1f}), kBlack));
}

TEST_F(SpriteRendererTest, LaterSortingLayerIsOnTopWhateverTheCreationOrder) {
  Add("blue.svg", {0, 0})->SetSortingLayer("Foreground");
  Add("red.svg", {0, 0})->SetSortingLayer("Default");
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), kBlue));
}

TEST_F(SpriteRendererTest, WithinALayerOrderThenCreationDecides) {
  SpriteRenderer* first = Add("blue.svg", {0, 0});
  SpriteRenderer* second = Add("red.svg", {0, 0});
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), kRed)) << "same order: the later one on top";
  first->sortingOrder = 1;
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), kBlue));
  second->sortingOrder = 2;
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), kRed));
}

TEST_F(SpriteRendererTest, ContentLayerListsReorderAndUnknownNamesThrow) {
  SpriteRenderer* low = Add("blue.svg", {0, 0});
  low->SetSortingLayer("Background");
  Add("red.svg", {0, 0})->SetSortingLayer("Effects");
  SortingLayers::Set({"Effects", "Default", "Background"});
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), kBlue));
  EXPECT_THROW(low->SetSortingLayer("Foreground"), std::invalid_argument);
  EXPECT_THROW(SortingLayers::Set({"A", "A"}), std::invalid_argument);
  SortingLayers::Set({"Background", "Default", "Foreground", "Effects"});
  EXPECT_THROW(low->SetSortingLayer("Backgruond"), std::invalid_argument);
  EXPECT_EQ(low->sortingLayer(), "Background") << "a failed set keeps the old layer";
}

TEST_F(SpriteRendererTest, TintMultipliesAndAlphaBlends) {
  SpriteRenderer* r = Add("red.svg", {0, 0});
  r->color = {0.5f, 1.0f, 1.0f, 1.0f};
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), {0.5f, 0, 0}));
  r->color = {1.0f, 1.0f, 1.0f, 0.5f};
  camera->backgroundColor = Color::Hex(0x0000ff);
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), {0.5f, 0, 0.5f}, 0.02f));
}

TEST_F(SpriteRendererTest, FlipAndNegativeScaleMirrorAboutThePivot) {
  struct Case {
    const char* what;
    bool flipX;
    Vec2 scale;
    Color left;   // at x = -0.5
    Color right;  // at x = +0.5
  };
  const Case cases[] = {
      {"plain", false, {1, 1}, kRed, kBlue},
      {"flipX", true, {1, 1}, kBlue, kRed},
      {"negative scale", false, {-1, 1}, kBlue, kRed},
      {"both cancel", true, {-1, 1}, kRed, kBlue},
  };
  SpriteRenderer* r = Add("halves.svg", {0, 0});
  for (const Case& c : cases) {
    r->flipX = c.flipX;
    r->transform().SetLocalScale(c.scale);
    Frame();
    EXPECT_TRUE(Near(At({-0.5f, 0}), c.left)) << c.what;
    EXPECT_TRUE(Near(At({0.5f, 0}), c.right)) << c.what;
  }

  // A bottom-left pivot puts the picture up and to the right of the position;
  // mirrored, it hangs to the left.
  r->sprite.pivot = {0, 0};
  r->flipX = false;
  r->transform().SetLocalScale({1, 1});
  Frame();
  EXPECT_TRUE(Near(At({0.5f, 1.0f}), kRed));
  EXPECT_TRUE(Near(At({1.5f, 1.0f}), kBlue));
  EXPECT_TRUE(Near(At({-0.5f, 1.0f}), kBlack));
  r->transform().SetLocalScale({-1, 1});
  Frame();
  EXPECT_TRUE(Near(At({-0.5f, 1.0f}), kRed));
  EXPECT_TRUE(Near(At({-1.5f, 1.0f}), kBlue));
}

TEST_F(SpriteRendererTest, TurnsAnticlockwiseWithItsObject) {
  SpriteRenderer* r = Add("halves.svg", {0, 0}, {4, 1});
  r->transform().SetAngle(90.0f);  // the red end now points down
  Frame();
  EXPECT_TRUE(Near(At({0, -1.5f}), kRed));
  EXPECT_TRUE(Near(At({0, 1.5f}), kBlue));
  EXPECT_TRUE(Near(At({1.5f, 0}), kBlack));
}

TEST_F(SpriteRendererTest, ScaleOfParentsStretchesChildren) {
  GameObject* parent = rt.CreateObject("Parent");
  parent->transform().SetLocalScale({2, 2});
  SpriteRenderer* r = Add("red.svg", {0, 0}, {1, 1});
  r->transform().SetParent(&parent->transform(), false);
  r->transform().SetLocalPosition({1, 0});  // two units right in the world
  Frame();
  EXPECT_TRUE(Near(At({2.9f, 0}), kRed));
  EXPECT_TRUE(Near(At({1.1f, 0}), kRed));
  EXPECT_TRUE(Near(At({0.9f, 0}), kBlack));
}

TEST_F(SpriteRendererTest, HiddenRenderersAreNotDrawn) {
  SpriteRenderer* disabled = Add("red.svg", {-3, 0});
  disabled->SetEnabled(false);
  SpriteRenderer* inactive = Add("red.svg", {0, 0});
  inactive->gameObject().SetActive(false);
  SpriteRenderer* destroyed = Add("red.svg", {3, 0});
  Frame();
  EXPECT_TRUE(Near(At({3, 0}), kRed));
  rt.Destroy(&destroyed->gameObject());
  Frame();
  EXPECT_TRUE(Near(At({-3, 0}), kBlack));
  EXPECT_TRUE(Near(At({0, 0}), kBlack));
  EXPECT_TRUE(Near(At({3, 0}), kBlack));
  EXPECT_EQ(graphics->world().rendererCount(), 0u);

  disabled->SetEnabled(true);
  Frame();
  EXPECT_TRUE(Near(At({-3, 0}), kRed));
}

TEST_F(SpriteRendererTest, OffScreenSpritesAreSkipped) {
  Add("red.svg", {0, 0});
  Add("red.svg", {40, 0});
  Frame();
  EXPECT_EQ(graphics->world().drawnLastFrame(), 1);
}

TEST_F(SpriteRendererTest, GraphicsAddedAfterTheSceneStillDrawsIt) {
  Runtime late;
  GameObject* cam = late.CreateObject("Camera");
  cam->AddComponent<Camera>()->backgroundColor = Color::Black();
  auto* r = late.CreateObject("Red")->AddComponent<SpriteRenderer>();
  r->sprite = {"red.svg", {2, 2}};
  GraphicsOptions options;
  options.headless = true;
  Graphics* g = late.AddModule(std::make_unique<Graphics>(options));
  late.Frame(1.0f / 60.0f);
  EXPECT_TRUE(Near(g->ReadPixel(g->width() / 2, g->height() / 2), kRed));
}

TEST_F(SpriteRendererTest, DrawsAgainAfterTheTargetIsRemade) {
  Add("red.svg", {0, 0});
  Frame();
  graphics->Resize(640, 360);
  Frame();
  EXPECT_TRUE(Near(graphics->ReadPixel(320, 180), kRed));
}

}  // namespace
}  // namespace hh::test
