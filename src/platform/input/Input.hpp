#pragma once
#include <array>
#include <vector>

#include "platform/core/EngineModule.hpp"
#include "platform/core/Vec2.hpp"

struct _SDL_GameController;

namespace hh {

// The keys the game reads. The back key is Escape on desktop and the Android back key.
enum class Key { Space, Back, Left, Right, Up, Down, W, A, S, D, F11, Return, Count };

// A finger or the mouse, in window pixels with y down (the canvas converts).
struct Pointer {
  int id = 0;  // 0 the mouse, 1.. touches
  Vec2 position{};
  bool down = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

// Input of one frame: SDL events in a window, injected events in headless runs
// and tests. Reads are stable for the whole frame.
class Input : public EngineModule {
 public:
  Input();
  ~Input() override;

  static Input* Find();  // the current runtime's input, or null

  // Game code: key state this frame.
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // Arrow keys, WASD or a gamepad stick as one vector, each axis in -1..1.
  static Vec2 Stick();

  const std::vector<Pointer>& pointers() const { return pointers_; }

  // Injection, applied at the next PollInput.
  void InjectPointerDown(int id, Vec2 windowPixels);
  void InjectPointerMove(int id, Vec2 windowPixels);
  void InjectPointerUp(int id);
  void InjectKey(Key key, bool down);
  void InjectStick(Vec2 value);  // held until changed; (0,0) releases

  // Windowed runs read SDL's event queue in PollInput; headless runs do not.
  void SetReadSystemEvents(bool value) { readSystemEvents_ = value; }

  void PollInput() override;

 private:
  struct Event;
  void Apply(const Event& e);
  void ReadSystemEvents();

  std::vector<Pointer> pointers_;
  std::vector<Event>* pending_;  // owned; kept out of the header's includes
  std::array<bool, static_cast<size_t>(Key::Count)> keys_{};
  std::array<bool, static_cast<size_t>(Key::Count)> pressed_{};
  std::array<bool, static_cast<size_t>(Key::Count)> released_{};
  std::vector<_SDL_GameController*> gamepads_;
  Vec2 injectedStick_{};
  Vec2 gamepadStick_{};
  bool readSystemEvents_ = false;
};

}  // namespace hh
