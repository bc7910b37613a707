#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

// Rasterises the big pictures of a scene that comes next, one a frame, while
// the current one has time to spare (the launch's pause), so that the next
// scene's first frame finds them made. Each is given as that scene draws it:
// a world size seen through a camera of some orthographic size, which makes
// the very pixel size its first frame asks for on this screen. A run that
// draws nothing prepares nothing.
class PicturePreparer : public Component {
 public:
  struct Picture {
    std::string path;  // relative to data/art
    Vec2 worldSize;
    float orthographicSize = 1.0f;
  };
  std::vector<Picture> pictures;

  void Update() override;

 private:
  size_t next_ = 0;
};

}  // namespace hh
