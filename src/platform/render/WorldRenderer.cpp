#include "platform/render/WorldRenderer.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Renderer.hpp"

namespace hh {

// Kept out of the header so that it needs no SDL types.
struct WorldScratch {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  QuadBatch quads;
};

WorldRenderer::WorldRenderer(Graphics& graphics) : graphics_(graphics), scratch_(std::make_unique<WorldScratch>()) {
  // Graphics may be added after a scene was built; pick up what is already enabled.
  if (!Runtime::HasCurrent()) return;
  for (const auto& object : Runtime::Current().objects()) {
    if (!object->IsAlive()) continue;
    for (const auto& c : object->components())
      if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->IsAlive() && r->isActiveAndEnabled()) Add(*r);
  }
}

WorldRenderer::~WorldRenderer() {
  for (Renderer* r : renderers_) r->world_ = nullptr;
}

void WorldRenderer::Add(Renderer& renderer) {
  if (renderer.world_ == this) return;
  if (renderer.world_) renderer.world_->Remove(renderer);
  renderer.world_ = this;
  renderers_.push_back(&renderer);
}

void WorldRenderer::Remove(Renderer& renderer) {
  if (renderer.world_ != this) return;
  renderer.world_ = nullptr;
  renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), &renderer), renderers_.end());
}

void WorldRenderer::Draw() {
  drawn_ = 0;
  Camera::ActiveCameras(cameras_);
  if (cameras_.empty() || renderers_.empty()) return;
  sorted_.assign(renderers_.begin(), renderers_.end());
  // Creation order breaks ties, so the order is total and a plain sort is stable enough.
  std::sort(sorted_.begin(), sorted_.end(), [](const Renderer* a, const Renderer* b) {
    const int la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
    if (la != lb) return la < lb;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationSerial() < b->creationSerial();
  });
  for (const Camera* camera : cameras_) DrawThrough(*camera);
}

void WorldRenderer::DrawThrough(const Camera& camera) {
  DrawContext context;
  context.renderer = graphics_.renderer();
  context.textures = &graphics_.textures();
  context.view = camera.ViewFor(static_cast<float>(graphics_.width()), static_cast<float>(graphics_.height()));
  context.vertices = &scratch_->vertices;
  context.indices = &scratch_->indices;
  context.quads = &scratch_->quads;
  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(context.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  context.turnOnCpu = turning_ == Turning::Cpu || (turning_ == Turning::Automatic && software);
  // A renderer on the GPU places pictures between pixels for free; only the
  // software one gains from whole-pixel copies.
  context.pixelExact = software;
  for (Renderer* r : sorted_) {
    // A renderer may have been destroyed this frame: it reads as gone at once.
    if (!r->IsAlive() || !r->gameObject().IsAlive()) continue;
    if (r->Draw(context)) ++drawn_;
  }
  context.Flush();
}

}  // namespace hh
