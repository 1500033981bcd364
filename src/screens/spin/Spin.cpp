#include "screens/spin/Spin.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Spin);

// The wheels themselves arrive with the world tour; until then a roulette that is offered closes at once, so that
// whatever waits for it goes on.
void Spin::SetInfo(int, Action cb) {
  if (cb) cb();
}
