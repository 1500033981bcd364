#pragma once
// The emoji sets and which of them the player has. Set n is entry n - 1.

#include <vector>

namespace OV::Data {

class Reply;

struct EmojiInfo {
  int id = 0;
  bool available = false;
};

class Emoji {
 public:
  static void SetData(const Reply& json);  // the account reply

  static inline std::vector<EmojiInfo> list;
};

}  // namespace OV::Data
