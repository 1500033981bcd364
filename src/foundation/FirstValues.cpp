/*
 * Holds the list of restorers and runs them in the order in which they were added.
 */
#include "foundation/FirstValues.h"

#include "foundation/qxUtil.h"

namespace FirstValues {

std::vector<std::function<void()>>& Restorers() {
  // Made at the first call, because Remember may run before other globals are initialized.
  static std::vector<std::function<void()>> restorers;
  return restorers;
}

void RestoreAll() {
  for (const auto& restore : Restorers()) restore();
}

namespace {

const bool kRemembered = Remember(qxUtil::timeOffset, qxUtil::serverTMOffset, qxUtil::localTMOffset);

}  // namespace
}  // namespace FirstValues
