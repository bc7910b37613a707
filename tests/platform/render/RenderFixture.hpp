#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Color.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"

namespace hh::test {

constexpr int kScreenW = 1280;
constexpr int kScreenH = 720;

// A headless 1280x720 output, a main camera at the origin showing 10 units
// of height, and a data folder of its own for art written by the test.
class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dataRoot_ = std::filesystem::temp_directory_path() /
                ("hh_render_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()));
    std::filesystem::remove_all(dataRoot_);
    std::filesystem::create_directories(dataRoot_ / "art");
    previousRoot_ = Resources::DataRoot();
    Resources::SetDataRoot(dataRoot_);
    GraphicsOptions options;
    options.headless = true;
    options.width = kScreenW;
    options.height = kScreenH;
    graphics = rt.AddModule(std::make_unique<Graphics>(options));
    GameObject* cam = rt.CreateObject("Main Camera");
    cam->tag = Camera::kMainTag;
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = Color::Black();
  }
  void TearDown() override {
    Resources::SetDataRoot(previousRoot_);
    std::filesystem::remove_all(dataRoot_);
  }

  void WriteArt(const std::string& name, const std::string& text) {
    std::ofstream(dataRoot_ / "art" / name, std::ios::binary) << text;
  }
  // A filled square picture of one colour, edge to edge.
  void WriteSquare(const std::string& name, const char* fill) {
    WriteArt(name, std::string("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                               "<rect x='0' y='0' width='64' height='64' fill='") +
                       fill + "'/></svg>");
  }
  // Left half red, right half blue: shows mirroring and repeats.
  void WriteHalves(const std::string& name) {
    WriteArt(name, "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                   "<rect x='0' y='0' width='32' height='64' fill='#ff0000'/>"
                   "<rect x='32' y='0' width='32' height='64' fill='#0000ff'/></svg>");
  }
  void Frame() { rt.Frame(1.0f / 60.0f); }
  // The pixel at a world point, read from the frame just drawn.
  Color At(Vec2 world) {
    Vec2 p = camera->WorldToScreen(world);
    return graphics->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  std::filesystem::path Temp(const std::string& name) const { return dataRoot_ / name; }

  Runtime rt;
  Graphics* graphics = nullptr;
  Camera* camera = nullptr;

 private:
  std::filesystem::path dataRoot_;
  std::filesystem::path previousRoot_;
};

// Channels within a small distance, for filtered edges and rounding.
inline bool Near(Color a, Color b, float tolerance = 0.04f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace hh::test
