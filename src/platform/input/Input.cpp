/*
 * Gathers SDL events and injected events into one per-frame picture of keys, pointers and stick.
 * Injected events wait in a queue until PollInput, which first clears last frame's edges, then
 * reads SDL if that is enabled, then drains the queue. Keys and pointers from both sources go
 * through Apply, so a test drives the same state changes as a real device. The static queries look
 * up the current runtime's module and read what the last poll left behind.
 */
#include "Input.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/core/Runtime.hpp"
#include "platform/render/Graphics.hpp"

namespace hh {

// One change of input. Only the fields its kind needs are filled in; a stick value travels in
// position.
struct Input::Event {
  enum class Kind { PointerDown, PointerMove, PointerUp, Key, Stick } kind;
  int id = 0;
  Vec2 position{};
  Key key = Key::Space;
  bool down = false;
  bool hasPosition = true;  // an injected release may keep the last position
};

namespace {
constexpr float kStickDeadZone = 0.2f;
constexpr float kAxisMax = 32767.0f;
constexpr int kMousePointer = 0;

size_t Index(Key k) { return static_cast<size_t>(k); }

// Leaves out untouched when it returns false, so the caller may read it only after a true result.
bool MapKey(SDL_Keycode code, Key& out) {
  switch (code) {
    case SDLK_SPACE: out = Key::Space; return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: out = Key::Back; return true;
    case SDLK_LEFT: out = Key::Left; return true;
    case SDLK_RIGHT: out = Key::Right; return true;
    case SDLK_UP: out = Key::Up; return true;
    case SDLK_DOWN: out = Key::Down; return true;
    case SDLK_w: out = Key::W; return true;
    case SDLK_a: out = Key::A; return true;
    case SDLK_s: out = Key::S; return true;
    case SDLK_d: out = Key::D; return true;
    case SDLK_F11: out = Key::F11; return true;
    case SDLK_RETURN: out = Key::Return; return true;
    default: return false;
  }
}

// The dead zone cuts without rescaling: 6000 gives about 0.18 and becomes 0, while 16384 stays
// about 0.5. The clamp is for the negative end, where -32768 would come out just below -1.
float Axis(Sint16 raw) {
  float v = std::clamp(raw / kAxisMax, -1.0f, 1.0f);
  return std::fabs(v) < kStickDeadZone ? 0.0f : v;
}
}  // namespace

// Event is only declared in the header, so the queue has to be created and deleted here, where the
// type is complete.
Input::Input() : pending_(new std::vector<Event>()) {
  pending_->reserve(64);
  pointers_.reserve(11);
}

Input::~Input() {
  for (SDL_GameController* pad : gamepads_) SDL_GameControllerClose(pad);
  delete pending_;
}

Input* Input::Find() { return Runtime::HasCurrent() ? Runtime::Current().GetModule<Input>() : nullptr; }

bool Input::GetKey(Key key) {
  Input* in = Find();
  return in && in->keys_[Index(key)];
}
bool Input::GetKeyDown(Key key) {
  Input* in = Find();
  return in && in->pressed_[Index(key)];
}
bool Input::GetKeyUp(Key key) {
  Input* in = Find();
  return in && in->released_[Index(key)];
}

// Keys, injected stick and gamepad are added before clamping: Left with Right cancels to 0, and
// Right with a pad at 0.5 gives 1.5, cut to 1. Each axis is clamped by itself, so a diagonal can
// be longer than 1.
Vec2 Input::Stick() {
  Input* in = Find();
  if (!in) return {};
  Vec2 v{};
  if (in->keys_[Index(Key::Left)] || in->keys_[Index(Key::A)]) v.x -= 1.0f;
  if (in->keys_[Index(Key::Right)] || in->keys_[Index(Key::D)]) v.x += 1.0f;
  if (in->keys_[Index(Key::Down)] || in->keys_[Index(Key::S)]) v.y -= 1.0f;
  if (in->keys_[Index(Key::Up)] || in->keys_[Index(Key::W)]) v.y += 1.0f;
  v += in->injectedStick_ + in->gamepadStick_;
  v.x = std::clamp(v.x, -1.0f, 1.0f);
  v.y = std::clamp(v.y, -1.0f, 1.0f);
  return v;
}

void Input::InjectPointerDown(int id, Vec2 p) { pending_->push_back({Event::Kind::PointerDown, id, p}); }
void Input::InjectPointerMove(int id, Vec2 p) { pending_->push_back({Event::Kind::PointerMove, id, p}); }
// Carries no position, so the pointer is released where it last was.
void Input::InjectPointerUp(int id) {
  Event e{Event::Kind::PointerUp, id};
  e.hasPosition = false;
  pending_->push_back(e);
}
void Input::InjectKey(Key key, bool down) {
  Event e{Event::Kind::Key};
  e.key = key;
  e.down = down;
  pending_->push_back(e);
}
void Input::InjectStick(Vec2 value) { pending_->push_back({Event::Kind::Stick, 0, value}); }

// Edges are worked out against the state so far, so the order of events matters. A press and
// release within one poll leaves the key or pointer up with both edge flags set, and a short tap
// is not lost.
void Input::Apply(const Event& e) {
  auto find = [&](int id) {
    return std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
  };
  switch (e.kind) {
    case Event::Kind::PointerDown: {
      auto it = find(e.id);
      if (it == pointers_.end()) {
        pointers_.push_back(Pointer{e.id, e.position});
        // push_back may move the storage, so the iterator is taken afresh.
        it = pointers_.end() - 1;
      }
      it->position = e.position;
      it->down = true;
      it->pressedThisFrame = true;
      break;
    }
    case Event::Kind::PointerMove: {
      auto it = find(e.id);
      if (it == pointers_.end()) {
        // A hovering mouse is a pointer that is not down.
        pointers_.push_back(Pointer{e.id, e.position});
        it = pointers_.end() - 1;
      }
      it->position = e.position;
      break;
    }
    case Event::Kind::PointerUp: {
      auto it = find(e.id);
      // A release for an unknown pointer, or one already up, is ignored, so it cannot raise a
      // second release edge.
      if (it != pointers_.end() && it->down) {
        if (e.hasPosition) it->position = e.position;
        it->down = false;
        it->releasedThisFrame = true;
      }
      break;
    }
    case Event::Kind::Key: {
      size_t k = Index(e.key);
      // Only a real change counts as an edge: a second down for a held key leaves pressed_ alone.
      if (e.down && !keys_[k]) pressed_[k] = true;
      if (!e.down && keys_[k]) released_[k] = true;
      keys_[k] = e.down;
      if (e.key == Key::F11 && e.down) {
        if (Graphics* g = Graphics::Find()) g->ToggleFullscreen();
      }
      break;
    }
    case Event::Kind::Stick:
      // Replaces the last value rather than adding to it, and PollInput does not reset it.
      injectedStick_ = e.position;
      break;
  }
}

void Input::ReadSystemEvents() {
  SDL_Event ev;
  Graphics* g = Graphics::Find();
  auto toPixels = [&](float nx, float ny) {
    // Touch coordinates are normalised to the window.
    float w = g ? static_cast<float>(g->width()) : 1.0f;
    float h = g ? static_cast<float>(g->height()) : 1.0f;
    return Vec2{nx * w, ny * h};
  };
  auto mouseToPixels = [&](int x, int y) {
    // Mouse coordinates are in window points; the renderer's output may be larger (high DPI).
    int ww = 0, wh = 0;
    if (g && g->window()) SDL_GetWindowSize(g->window(), &ww, &wh);
    // Without a usable window size the point passes through unscaled. Otherwise, with a window 800
    // wide and an output of 1600, x 100 becomes 200.
    if (!g || ww <= 0 || wh <= 0) return Vec2{static_cast<float>(x), static_cast<float>(y)};
    return Vec2{x * static_cast<float>(g->width()) / ww, y * static_cast<float>(g->height()) / wh};
  };
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        Runtime::Current().RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (g && (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESIZED)) {
          int w = 0, h = 0;
          SDL_GetRendererOutputSize(g->renderer(), &w, &h);
          // A size of zero is not passed on, so the last usable one stays.
          if (w > 0 && h > 0) g->Resize(w, h);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key k;
        // Auto-repeat is dropped here because Apply toggles fullscreen on every F11 down it
        // receives, held or not.
        if (ev.key.repeat == 0 && MapKey(ev.key.keysym.sym, k)) Apply({Event::Kind::Key, 0, {}, k, ev.type == SDL_KEYDOWN});
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events; skipping those keeps a finger from counting
        // twice.
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
          Apply({Event::Kind::PointerDown, kMousePointer, mouseToPixels(ev.button.x, ev.button.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
          Apply({Event::Kind::PointerUp, kMousePointer, mouseToPixels(ev.button.x, ev.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID)
          Apply({Event::Kind::PointerMove, kMousePointer, mouseToPixels(ev.motion.x, ev.motion.y)});
        break;
      case SDL_FINGERDOWN:
        // Adding 1 keeps finger 0 apart from the mouse, whose id is 0: finger 0 becomes pointer 1,
        // finger 5 becomes 6.
        Apply({Event::Kind::PointerDown, static_cast<int>(ev.tfinger.fingerId % 1000) + 1,
               toPixels(ev.tfinger.x, ev.tfinger.y)});
        break;
      case SDL_FINGERMOTION:
        Apply({Event::Kind::PointerMove, static_cast<int>(ev.tfinger.fingerId % 1000) + 1,
               toPixels(ev.tfinger.x, ev.tfinger.y)});
        break;
      case SDL_FINGERUP:
        Apply({Event::Kind::PointerUp, static_cast<int>(ev.tfinger.fingerId % 1000) + 1,
               toPixels(ev.tfinger.x, ev.tfinger.y)});
        break;
      case SDL_CONTROLLERDEVICEADDED:
        // SDL reports axes and buttons only for an opened controller. The handle is kept for the
        // destructor to close.
        if (SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which)) gamepads_.push_back(pad);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) gamepadStick_.x = Axis(ev.caxis.value);
        // SDL's stick axis grows downwards, while Stick() has up as positive.
        if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) gamepadStick_.y = -Axis(ev.caxis.value);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
        // Count marks a button with no mapping. It must not reach Apply, where it would index past
        // the end of the key arrays.
        Key k = Key::Count;
        switch (ev.cbutton.button) {
          case SDL_CONTROLLER_BUTTON_A: k = Key::Space; break;
          case SDL_CONTROLLER_BUTTON_B:
          case SDL_CONTROLLER_BUTTON_BACK: k = Key::Back; break;
          case SDL_CONTROLLER_BUTTON_DPAD_LEFT: k = Key::Left; break;
          case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: k = Key::Right; break;
          case SDL_CONTROLLER_BUTTON_DPAD_UP: k = Key::Up; break;
          case SDL_CONTROLLER_BUTTON_DPAD_DOWN: k = Key::Down; break;
          default: break;
        }
        if (k != Key::Count) Apply({Event::Kind::Key, 0, {}, k, down});
        break;
      }
      default:
        break;
    }
  }
}

void Input::PollInput() {
  // Edges last one frame, so they are cleared before any new event is applied; keys_ stays, as
  // held keys send no further events.
  pressed_.fill(false);
  released_.fill(false);
  // Pointers released last frame are gone; the mouse stays as a hovering pointer.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.down && p.id != kMousePointer; });
  for (Pointer& p : pointers_) {
    p.pressedThisFrame = false;
    p.releasedThisFrame = false;
  }
  if (readSystemEvents_) ReadSystemEvents();
  // Applied after SDL's events, so an injected change has the last word within a frame.
  for (const Event& e : *pending_) Apply(e);
  pending_->clear();
}

}  // namespace hh
