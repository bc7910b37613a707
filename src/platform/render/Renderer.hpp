#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"

namespace hh {

struct DrawContext;
class WorldRenderer;

// Base of everything the world renderer draws. Enabled renderers of active
// objects are known to the world renderer (they sign in on OnEnable), and are
// drawn back to front by sorting layer, then sortingOrder, then creation order.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  int sortingOrder = 0;
  const std::string& sortingLayer() const { return sortingLayer_; }
  // Throws std::invalid_argument for a name that SortingLayers does not list.
  void SetSortingLayer(std::string_view name);
  int sortingLayerIndex() const;
  unsigned creationSerial() const { return serial_; }

  // Engine layer: called by the world renderer for each camera; false when
  // nothing was drawn (out of view, nothing to show).
  virtual bool Draw(DrawContext& context) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class WorldRenderer;

  std::string sortingLayer_ = "Default";
  mutable int layerIndex_ = -1;
  mutable unsigned layerRevision_ = 0;
  unsigned serial_;
  WorldRenderer* world_ = nullptr;  // the one this renderer signed in with
};

}  // namespace hh
