#pragma once
// The rival's match card. It comes from outside: any id may be unknown, and any list short.

#include <string>
#include <vector>

struct PvPPlayerData {
  std::string nick;
  int level = 0;
  std::string countryCode, thumId;
  int StageNumber = 0;  // the stadium that the rival searched in

  int SelectCharacter = 0, CharacterLevel = 0;
  int Ability = 0;
  int GolfStickType = 0, GolfStickLevel = 0, GolfStickGrade = 0;
  std::string GolfStickName;
  int GolfBallType = 0, GolfBallLevel = 0, GolfBallGrade = 0;
  std::string GolfBallName;
  std::vector<int> characterId, characterSkinId, golfClubId, golfBallId;  // by deck slot

  bool IsStageReady = false;  // for the coming hole
};
