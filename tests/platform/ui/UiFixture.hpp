#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Ui.hpp"

namespace hh::testing {

// A runtime with the input and interface modules (no window) on a 1280x720 screen.
class UiFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  UiFixture() {
    input = rt.AddModule(std::make_unique<Input>());
    ui = rt.AddModule(std::make_unique<Ui>());
    ui->SetScreenSizeForTests(1280, 720);
  }

  GameObject* MakeCanvas(int sortingOrder = 0) {
    GameObject* o = rt.CreateObject("Canvas");
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
  }

  // An element anchored at a point of its parent with its pivot in the centre.
  RectTransform* MakeElement(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = rt.CreateObject(name, &parent->transform());
    RectTransform* r = o->AddComponent<RectTransform>();
    r->SetAnchor(anchor);
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
  }

  // A button with an image, centred at a canvas point measured from the bottom left.
  Button* MakeButton(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size = {100.0f, 60.0f}) {
    RectTransform* r = MakeElement(name, parent, {0.0f, 0.0f}, centre, size);
    r->gameObject().AddComponent<Image>();
    return r->gameObject().AddComponent<Button>();
  }

  Vec2 Pixels(Vec2 canvas) const { return ui->metrics().CanvasToPixels(canvas); }
  void Frame() { rt.Frame(kFrame); }
  void Down(int id, Vec2 canvas) { input->InjectPointerDown(id, Pixels(canvas)); }
  void Move(int id, Vec2 canvas) { input->InjectPointerMove(id, Pixels(canvas)); }
  void Up(int id) { input->InjectPointerUp(id); }
  void Tap(int id, Vec2 canvas) {
    Down(id, canvas);
    Frame();
    Up(id);
    Frame();
  }

  Runtime rt;
  Input* input = nullptr;
  Ui* ui = nullptr;
};

}  // namespace hh::testing
