#pragma once
// The kinds of goods that the server grants, and the row that its prize tables share.

#include <string_view>

namespace OV::Data {

class Reply;

// As the server numbers them. A reply can hold any other number too: a switch needs a default.
enum class RewardType : int {
  None = 0,
  Gem = 1,
  Gold = 2,
  Box = 3,
  Character = 4,
  GolfClub = 5,
  GolfBall = 6,
  SkinBoxTicket = 7,
  LuckyshotTicket = 8,
  CharacterSkin = 9,
  Skill = 10,
  Emoji = 11,
};

// Something on offer: a wheel's segment, a rank's reward, a calendar day. `id` is 0 in tables without ids.
struct Prize {
  int id = 0;
  RewardType type = RewardType::None;
  int num = 0;
  int param = 0;  // which item, chest or skill

  // Two tables spell the last key "PARM".
  void SetData(const Reply& row, std::string_view paramKey = "PARAM");
};

}  // namespace OV::Data
