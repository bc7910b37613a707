/*
 * Signs renderers in with the world renderer on enable and out on disable or destruction, and
 * caches the index of each one's sorting layer.
 */
#include "platform/render/Renderer.hpp"

#include "platform/render/Graphics.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/WorldRenderer.hpp"

namespace hh {

namespace {
unsigned gNextSerial = 0;
}

Renderer::Renderer() : serial_(gNextSerial++) {}

Renderer::~Renderer() {
  if (world_) world_->Remove(*this);
}

void Renderer::SetSortingLayer(std::string_view name) {
  // Looked up first, so a throw for an unknown name leaves the old layer in place.
  layerIndex_ = SortingLayers::IndexOf(name);
  layerRevision_ = SortingLayers::revision();
  sortingLayer_ = std::string(name);
}

int Renderer::sortingLayerIndex() const {
  // A new layer list may have moved the name, so a changed revision forces a lookup.
  if (layerIndex_ < 0 || layerRevision_ != SortingLayers::revision()) {
    layerIndex_ = SortingLayers::IndexOf(sortingLayer_);
    layerRevision_ = SortingLayers::revision();
  }
  return layerIndex_;
}

void Renderer::OnEnable() {
  if (Graphics* g = Graphics::Find()) g->world().Add(*this);
}

void Renderer::OnDisable() {
  if (world_) world_->Remove(*this);
}

}  // namespace hh
