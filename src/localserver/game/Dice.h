// The server's chance. Dice made from the same numbers fall the same way, so what a day or a season holds for a
// player can be drawn again in place of being stored.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace LocalServer {

class Dice {
 public:
  Dice(std::initializer_list<std::int64_t> seeds) {
    for (const std::int64_t seed : seeds) state = Next() ^ static_cast<std::uint64_t>(seed);
  }

  int Between(int lowest, int highest) {  // both included
    return highest <= lowest ? lowest : lowest + static_cast<int>(Next() % (highest - lowest + 1));
  }

  int Weighted(const std::vector<int>& weights) {  // a position, from 0
    int total = 0;
    for (const int weight : weights) total += weight;
    int position = 0;
    for (int roll = Between(1, total); roll > weights.at(position); ++position) roll -= weights[position];
    return position;
  }

  template <class Value>
  const Value& Pick(const std::vector<Value>& values) {
    return values.at(Between(0, static_cast<int>(values.size()) - 1));
  }

 private:
  std::uint64_t Next() {  // SplitMix64
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state = 0;
};

}  // namespace LocalServer
