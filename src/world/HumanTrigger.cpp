#include "HumanTrigger.hpp"

namespace hh {

HumanTrigger::~HumanTrigger() = default;

}  // namespace hh
