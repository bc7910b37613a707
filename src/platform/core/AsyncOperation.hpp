#pragma once

namespace hh {

// Progress of an asynchronous scene load, polled by the loading scene.
struct AsyncOperation {
  float progress = 0.0f;  // 0..1; 1 once the new scene is in place
  bool isDone = false;
};

}  // namespace hh
