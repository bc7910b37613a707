#pragma once

namespace hh {

// What the services object asks of the menu scene's controller: the options
// panel reopens the advertising choice through it. The menu hands itself over
// as this; the level hands over none.
class MenuPanels {
 public:
  virtual ~MenuPanels() = default;
  virtual void InstantiateSelectAdsPanel() = 0;
};

}  // namespace hh
