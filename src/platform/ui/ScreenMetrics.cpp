/*
 * Copies the interface module's metrics, or gives the 1280 by 720 defaults.
 */
#include "ScreenMetrics.hpp"

#include "platform/ui/Ui.hpp"

namespace hh {

ScreenMetrics ScreenMetrics::Current() {
  Ui* ui = Ui::Find();
  return ui ? ui->metrics() : ScreenMetrics{};
}

}  // namespace hh
