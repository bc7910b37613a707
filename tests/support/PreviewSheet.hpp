#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Color.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"

namespace hh::testing {

// A headless picture of the game's own art: the source tree's data/ as the data
// root, graphics of a chosen size and a main camera over a plain background.
// Shoot draws a frame, so the art is rasterised and can be checked, and saves it
// as PNG where HELIHAUL_SCREENSHOT_DIR points, when that is set.
class PreviewSheet : public ::testing::Test {
 protected:
  PreviewSheet() : previousRoot_(Resources::DataRoot()) {
    Resources::SetDataRoot(std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data");
  }
  ~PreviewSheet() override { Resources::SetDataRoot(previousRoot_); }

  void OpenSheet(int width, int height, float halfHeight, Color background) {
    GraphicsOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    graphics = rt.AddModule(std::make_unique<Graphics>(options));
    GameObject* cam = rt.CreateObject("Main Camera");
    cam->tag = Camera::kMainTag;
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = halfHeight;
    camera->backgroundColor = background;
  }

  void Shoot(const std::string& name) {
    const char* dir = std::getenv("HELIHAUL_SCREENSHOT_DIR");
    if (dir && *dir) {
      std::filesystem::create_directories(dir);
      graphics->RequestScreenshot((std::filesystem::path(dir) / name).string());
    }
    rt.Frame(1.0f / 60.0f);
  }

  // The colour drawn at a world point in the last frame.
  Color PixelAt(Vec2 world) {
    Vec2 p = camera->WorldToScreen(world);
    return graphics->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  Runtime rt;
  Graphics* graphics = nullptr;
  Camera* camera = nullptr;

 private:
  std::filesystem::path previousRoot_;
};

}  // namespace hh::testing
