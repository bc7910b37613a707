#pragma once

namespace hh {

// What goes with every ad request. Players who have not agreed to tailored
// advertising must only ever be sent non-personalised requests.
struct AdRequest {
  bool nonPersonalised = false;  // the "npa" flag
};

}  // namespace hh
