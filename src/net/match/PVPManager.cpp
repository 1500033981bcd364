#include "net/match/PVPManager.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "net/match/NetworkManager.h"

REGISTER_COMPONENT(PVPManager);

void PVPManager::TutorialDataSet() {
  rivalData = {};
  rivalData.nick = fmt::format("Guest{}", Random::Range(10000, 99999));
  rivalData.level = rivalData.CharacterLevel = rivalData.StageNumber = 1;
  rivalData.SelectCharacter = 2;
  rivalData.characterId = {2, 1, 13, 16};
  rivalData.GolfStickType = rivalData.GolfStickLevel = rivalData.GolfStickGrade = 1;
  rivalData.GolfStickName = "골프채1";
  rivalData.GolfBallType = rivalData.GolfBallLevel = rivalData.GolfBallGrade = 1;
  rivalData.GolfBallName = "골프공1";
  rivalData.golfClubId = rivalData.golfBallId = {1, 2, 3, 4};
  IsHost = true;
}

void PVPManager::OnFrame() {
  if (rivalLostAction && NetworkManager::IsMatchStart() && NetworkManager::Instance()->_bLostOpponent) {
    std::exchange(rivalLostAction, nullptr)();
  }
}
