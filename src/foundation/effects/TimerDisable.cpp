/*
 * Starts a one-off wait on being enabled, and deactivates itself when that ends.
 */
#include "foundation/effects/TimerDisable.h"

REGISTER_COMPONENT(TimerDisable);

void TimerDisable::Describe(Fields& fields) { fields.FIELD(time); }

void TimerDisable::OnEnable() {
  After(time, [this] { SetActive(false); });
}
