/*
 * Resolves the play scene's singletons afresh on every call, so the director's sources hold no
 * copies that could go stale. MakeGolfer builds a golfer and leaves it inactive; HandBall then
 * ties one golfer and one ball to each other, so the golfer has to exist first. RivalLevel picks
 * the number that the computer's plan is chosen by.
 */
#pragma once
// What the director's source files share: everybody whom it directs, and a few short ways to reach them.

#include "data/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "net/match/NetworkManager.h"
#include "net/match/PVPManager.h"
#include "play/director/AIPlayController.h"
#include "play/director/GameManager.h"
#include "play/director/PlayerDataController.h"
#include "play/director/ShootOutStage.h"
#include "play/director/Stage.h"
#include "play/director/StageTables.h"
#include "play/shot/Ball.h"
#include "play/shot/BasePlayer.h"
#include "play/shot/CameraController.h"
#include "play/shot/SlingShotInput.h"
#include "play/ui/PlayScoreBoard.h"
#include "play/ui/UIManager.h"

namespace Director {

inline constexpr int kAbilityButtons = 2;
inline constexpr int kEndlessLives = 999;
inline constexpr float kShootOutSeconds = 25;
inline constexpr float kScoreBoardSeconds = 3;
inline constexpr float kCurtainSeconds = 1;
inline constexpr float kDefeatDelay = 0.5f, kDefeatSeconds = 2;

// These dereference the singleton untested, so call them once the scene's components exist, as
// OnStart does. Teardown tests the handle itself instead.
inline UIManager& Hud() { return *UIManager::Instance; }
inline CameraController& View() { return *CameraController::Instance; }
inline AIPlayController& Rival() { return *AIPlayController::Instance; }
inline PlayerDataController& Stats() { return *PlayerDataController::instance(); }
inline PVPManager& Link() { return *PVPManager::Instance(); }

void HideWind();
void HideEmoticons();
int RivalLevel(bool forShootOut);
Handle<BasePlayer> MakeGolfer(int characterId, int skinId, Vec3 position);  // hidden
void HandBall(BasePlayer& golfer, Ball& ball, const Node& teeMark);

}  // namespace Director
