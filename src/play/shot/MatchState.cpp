/*
 * Reads the state from GameManager's instance; without one, the shoot-out and the player's finish
 * both count as false.
 */
#include "play/shot/MatchState.h"

#include "play/director/GameManager.h"

bool MatchState::IsPlaying() {
  return !GameManager::Instance || GameManager::Instance->_GameStats == GameManager::GameState::Play;
}

bool MatchState::IsShootOut() { return GameManager::Instance && GameManager::Instance->IsShootOut; }

bool MatchState::IsPlayerFinished() { return GameManager::Instance && GameManager::Instance->isPlayerFinish; }
