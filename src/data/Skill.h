#pragma once
// The in-match items won on the roulette for the coming match. The play scene empties the list when it ends.

#include <vector>

namespace OV::Data {

class Skill {
 public:
  static inline std::vector<int> skills;
};

}  // namespace OV::Data
