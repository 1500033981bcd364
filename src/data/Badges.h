#pragma once
// How the caches tell the lobby, which they cannot see, that a number on one of its badges may have changed.

#include "engine/core/Signal.h"

namespace OV::Data {

class Badges {
 public:
  static inline Signal<> changed;  // a mission was counted, or the server reported the unread gifts
};

}  // namespace OV::Data
