/*
 * Checks how sprites end up on the screen: size, stacking, tint, clear parts, mirroring, turning,
 * parents, and which renderers take part. A test adds sprites, changes them, runs a frame and
 * compares pixels at world points; a frame has to come between a change and its check, because
 * pixels are read from the last drawn picture. At 72 pixels a unit the view reaches about 8.9
 * units to each side. Mirroring and turning are tried in both of the world renderer's turning
 * modes, which must agree.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "RenderFixture.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureCache.hpp"
#include "platform/render/WorldRenderer.hpp"

namespace hh::test {
namespace {

const Color kRed = Color::Hex(0xff0000);
const Color kBlue = Color::Hex(0x0000ff);
const Color kBlack = Color::Black();

class SpriteRendererTest : public RenderFixture {
 protected:
  void SetUp() override {
    // The base creates the data folder and makes it the root, so it has to run before any art is
    // written.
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
  // The 2 by 2 picture reaches 1 unit each way, so 0.9 is inside and 1.1 outside.
  EXPECT_TRUE(Near(At({0.9f, 0.9f}), kRed));
  EXPECT_TRUE(Near(At({-0.9f, -0.9f}), kRed));
  EXPECT_TRUE(Near(At({1.1f, 0}), kBlack));
  EXPECT_TRUE(Near(At({0, -1.1f}), kBlack));
}

TEST_F(SpriteRendererTest, LaterSortingLayerIsOnTopWhateverTheCreationOrder) {
  // Blue is created first, so creation order alone would leave it underneath.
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
  // The list runs from back to front, so Background now lies above Effects. Both renderers chose
  // their layer before this change, so their place has to follow the current list.
  SortingLayers::Set({"Effects", "Default", "Background"});
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), kBlue));
  EXPECT_THROW(low->SetSortingLayer("Foreground"), std::invalid_argument);
  EXPECT_THROW(SortingLayers::Set({"A", "A"}), std::invalid_argument);
  // Foreground is known again; the misspelt name is then tried against the fuller list.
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
  // Red at alpha 0.5 over blue gives 0.5 of each.
  EXPECT_TRUE(Near(At({0, 0}), {0.5f, 0, 0.5f}, 0.02f));
}

// Big art is copied by its cells, skipping the clear ones and copying the
// opaque ones without blending: what shows must be what blending all would give,
// on screen and across its edge.
TEST_F(SpriteRendererTest, BigPartlyClearArtShowsWhatIsBelowItsClearParts) {
  WriteArt("quarters.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='256' height='256'>"
                           "<rect x='0' y='0' width='64' height='256' fill='#ff0000'/>"
                           "<rect x='64' y='0' width='64' height='256' fill='#ff0000' fill-opacity='0.5'/></svg>");
  camera->backgroundColor = kBlue;
  // 8 units wide from x = -10: the opaque quarter is partly off the screen's left edge (-8.9).
  SpriteRenderer* r = Add("quarters.svg", {-6, 0}, {8, 8});
  Frame();
  // Each quarter is 2 units wide: opaque red from -10 to -8, half-clear red from -8 to -6, and
  // nothing from -6 to -2. The three points sample one part each.
  EXPECT_TRUE(Near(At({-8.5f, 0}), kRed));
  EXPECT_TRUE(Near(At({-7, 3}), {0.5f, 0, 0.5f}, 0.03f));
  EXPECT_TRUE(Near(At({-4, -3}), kBlue));
  r->color = {1, 1, 1, 0.5f};
  Frame();
  EXPECT_TRUE(Near(At({-8.5f, 0}), {0.5f, 0, 0.5f}, 0.03f)) << "a see-through tint blends the opaque cells too";
  EXPECT_TRUE(Near(At({-4, -3}), kBlue));
}

// Pictures are turned and mirrored either ahead on the CPU or by the
// renderer; both must put every pixel in the same place.
const WorldRenderer::Turning kTurnings[] = {WorldRenderer::Turning::Cpu, WorldRenderer::Turning::Renderer};
const char* Name(WorldRenderer::Turning t) { return t == WorldRenderer::Turning::Cpu ? "cpu" : "renderer"; }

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
  for (WorldRenderer::Turning turning : kTurnings) {
    graphics->world().SetTurning(turning);
    // The pass before ended with a bottom-left pivot, so the centre has to be set again for this
    // mode.
    r->sprite.pivot = {0.5f, 0.5f};
    for (const Case& c : cases) {
      r->flipX = c.flipX;
      r->transform().SetLocalScale(c.scale);
      Frame();
      EXPECT_TRUE(Near(At({-0.5f, 0}), c.left)) << c.what << ", " << Name(turning);
      EXPECT_TRUE(Near(At({0.5f, 0}), c.right)) << c.what << ", " << Name(turning);
    }

    // A bottom-left pivot puts the picture up and to the right of the position;
    // mirrored, it hangs to the left.
    r->sprite.pivot = {0, 0};
    r->flipX = false;
    r->transform().SetLocalScale({1, 1});
    Frame();
    EXPECT_TRUE(Near(At({0.5f, 1.0f}), kRed)) << Name(turning);
    EXPECT_TRUE(Near(At({1.5f, 1.0f}), kBlue)) << Name(turning);
    EXPECT_TRUE(Near(At({-0.5f, 1.0f}), kBlack)) << Name(turning);
    // The picture now covers x from -2 to 0, with red next to the pivot.
    r->transform().SetLocalScale({-1, 1});
    Frame();
    EXPECT_TRUE(Near(At({-0.5f, 1.0f}), kRed)) << Name(turning);
    EXPECT_TRUE(Near(At({-1.5f, 1.0f}), kBlue)) << Name(turning);
  }
}

TEST_F(SpriteRendererTest, TurnsAnticlockwiseAboutThePivotWithItsObject) {
  struct Case {
    float degrees;
    Vec2 pivot;
    Vec2 red;    // a point on the red (left) end
    Vec2 blue;   // one on the blue (right) end
    Vec2 empty;  // one outside
  };
  // In the first case the point (-1.5, 0) in the red end turns by 90 degrees to (0, -1.5). At 45
  // degrees, (1, -1) lies 1.41 off the long axis, beyond the half height of 0.5.
  const Case cases[] = {
      {90.0f, {0.5f, 0.5f}, {0, -1.5f}, {0, 1.5f}, {1.5f, 0}},
      {180.0f, {0.5f, 0.5f}, {1.5f, 0}, {-1.5f, 0}, {0, 1}},
      {-90.0f, {0.5f, 0.5f}, {0, 1.5f}, {0, -1.5f}, {-1.5f, 0}},
      {45.0f, {0.5f, 0.5f}, {-1.0f, -1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}},
      {90.0f, {0.0f, 0.5f}, {0, 0.5f}, {0, 3.5f}, {0, -0.5f}},  // about its left end
  };
  SpriteRenderer* r = Add("halves.svg", {0, 0}, {4, 1});
  for (WorldRenderer::Turning turning : kTurnings) {
    graphics->world().SetTurning(turning);
    for (const Case& c : cases) {
      r->sprite.pivot = c.pivot;
      // The angle is absolute, so the cases do not add up.
      r->transform().SetAngle(c.degrees);
      Frame();
      EXPECT_TRUE(Near(At(c.red), kRed)) << c.degrees << ", " << Name(turning);
      EXPECT_TRUE(Near(At(c.blue), kBlue)) << c.degrees << ", " << Name(turning);
      EXPECT_TRUE(Near(At(c.empty), kBlack)) << c.degrees << ", " << Name(turning);
    }
  }
}

TEST_F(SpriteRendererTest, CpuTurnedPicturesAreMadeOncePerAngleStep) {
  graphics->world().SetTurning(WorldRenderer::Turning::Cpu);
  SpriteRenderer* r = Add("halves.svg", {0, 0}, {4, 1});
  // Steps are 360/128 degrees: these all round to the eleventh.
  r->transform().SetAngle(30.9f);
  Frame();
  // Counted after the first frame, so the picture for this angle is already included.
  const int made = graphics->textures().rasterisations();
  // A step is 2.8125 degrees: 30.6 gives 10.88 and 31.2 gives 11.09, both rounding to 11, and a
  // full turn either way changes nothing.
  for (float a : {31.2f, 30.6f, 30.9f + 360.0f, 30.9f - 360.0f}) {
    r->transform().SetAngle(a);
    Frame();
  }
  EXPECT_EQ(graphics->textures().rasterisations(), made);
  // 60 / 2.8125 = 21.3, so step 21, which needs one new picture.
  r->transform().SetAngle(60.0f);
  Frame();
  EXPECT_EQ(graphics->textures().rasterisations(), made + 1);
}

TEST_F(SpriteRendererTest, ScaleOfParentsStretchesChildren) {
  GameObject* parent = rt.CreateObject("Parent");
  parent->transform().SetLocalScale({2, 2});
  SpriteRenderer* r = Add("red.svg", {0, 0}, {1, 1});
  // With false the child keeps its local scale of 1, so the parent's 2 doubles it. The 1 unit
  // picture then spans x = 1 to 3 around x = 2.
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
  // Shows that the third sprite was drawn before its object is destroyed; without this the black
  // pixel below would prove little.
  EXPECT_TRUE(Near(At({3, 0}), kRed));
  rt.Destroy(&destroyed->gameObject());
  Frame();
  EXPECT_TRUE(Near(At({-3, 0}), kBlack));
  EXPECT_TRUE(Near(At({0, 0}), kBlack));
  EXPECT_TRUE(Near(At({3, 0}), kBlack));
  // Not just undrawn: none of the three still counts as a renderer here.
  EXPECT_EQ(graphics->world().rendererCount(), 0u);

  disabled->SetEnabled(true);
  Frame();
  EXPECT_TRUE(Near(At({-3, 0}), kRed));
}

TEST_F(SpriteRendererTest, OffScreenSpritesAreSkipped) {
  Add("red.svg", {0, 0});
  // Far past the right edge at about 8.9.
  Add("red.svg", {40, 0});
  Frame();
  EXPECT_EQ(graphics->world().drawnLastFrame(), 1);
}

TEST_F(SpriteRendererTest, GraphicsAddedAfterTheSceneStillDrawsIt) {
  // The scene is built while this runtime has no Graphics, so the module has to find a camera and
  // a renderer that already exist. The art comes from the fixture's folder, which is still the
  // data root.
  Runtime late;
  GameObject* cam = late.CreateObject("Camera");
  cam->AddComponent<Camera>()->backgroundColor = Color::Black();
  auto* r = late.CreateObject("Red")->AddComponent<SpriteRenderer>();
  r->sprite = {"red.svg", {2, 2}};
  GraphicsOptions options;
  options.headless = true;
  Graphics* g = late.AddModule(std::make_unique<Graphics>(options));
  late.Frame(1.0f / 60.0f);
  // No size was given in the options, so the middle is worked out from the output itself.
  EXPECT_TRUE(Near(g->ReadPixel(g->width() / 2, g->height() / 2), kRed));
}

TEST_F(SpriteRendererTest, DrawsAgainAfterTheTargetIsRemade) {
  Add("red.svg", {0, 0});
  // Draws once, so that the sprite has been shown on the first target before Resize replaces it.
  Frame();
  graphics->Resize(640, 360);
  Frame();
  EXPECT_TRUE(Near(graphics->ReadPixel(320, 180), kRed));
}

}  // namespace
}  // namespace hh::test
