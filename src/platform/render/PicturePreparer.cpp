/*
 * Warms the texture cache: each Update takes one listed picture, works out its pixel size for its
 * camera and asks for that raster; the returned texture is not kept.
 */
#include "platform/render/PicturePreparer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {

void PicturePreparer::Update() {
  Graphics* graphics = Graphics::Find();
  // The index moves only past this check, so frames without graphics or rendering skip no picture.
  if (next_ >= pictures.size() || !graphics || !Runtime::Current().rendering()) return;
  const Picture& p = pictures[next_++];
  const CameraView view = CameraView::Make({}, p.orthographicSize, static_cast<float>(graphics->width()),
                                           static_cast<float>(graphics->height()));
  // Rounded as the renderers round a drawn size.
  const Vec2 pixels = p.worldSize * view.pixelsPerUnit;
  graphics->textures().GetExact(p.path, std::max(1, static_cast<int>(std::lround(pixels.x))),
                                std::max(1, static_cast<int>(std::lround(pixels.y))));
}

}  // namespace hh
