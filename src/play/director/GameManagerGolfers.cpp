// Making both sides' deck golfers, and putting the one whose turn it is on the hole.
#include "data/Account.h"
#include "data/Chapter.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "foundation/effects/BillboardUI.h"
#include "play/director/Director.h"
#include "services/Settings.h"

using namespace Director;

namespace {

constexpr Vec3 kGreetingTurn{0, 130, 0};
constexpr Vec3 kBallAboveTee{0, 1, 0};
constexpr Vec3 kNameAboveGolfer{0, 20, 0};

// A slot that the list does not cover gives id 1, so a short card still fills the deck: with two
// ids, slot 3 yields 1.
int IdInSlot(const std::vector<int>& ids, int slot) {
  const int* id = OV::Data::Nth(ids, slot);
  return id ? *id : 1;
}

// The zone and its goal checker belong to one hole, so a golfer has to be stood again whenever
// _Stage changes, or it would go on pointing at the old hole.
void StandOn(BasePlayer& golfer, const Node& spot, StageZone& zone, int lives) {
  golfer.node->SetPosition(spot.Position());
  golfer.node->SetEuler(kGreetingTurn);
  golfer.SetActive(true);
  golfer.stageZones = &zone;
  golfer.goalChecker = zone.goalChecker;
  golfer.MaxLife = lives;
}

}  // namespace

Handle<BasePlayer> Director::MakeGolfer(int characterId, int skinId, Vec3 position) {
  Node* body = PlayerDataController::GetSkinPlayerObj(characterId, skinId).InstantiateInactive();
  body->SetPosition(position);
  body->SetEuler(kGreetingTurn);
  // A prefab without a BasePlayer gets one added, so callers need not test for it.
  BasePlayer* golfer = body->Get<BasePlayer>();
  return golfer ? golfer : body->Add<BasePlayer>();
}

// golfer.IsPlayer must be right before this call, because the ball copies it. The owner and the
// reset position are written before BallReset so that the reset finds the new golfer's values. A
// tee mark at height 0 gives a reset height of 1.
void Director::HandBall(BasePlayer& golfer, Ball& ball, const Node& teeMark) {
  golfer._ballscript = &ball;
  ball.basePlayer = &golfer;
  ball.IsPlayerBall = golfer.IsPlayer;
  ball._resetPosition = teeMark.Position() + kBallAboveTee;
  ball.BallReset();
}

// The tutorial, or a start without a chosen chapter, plays at level 1. Otherwise the chapter has
// separate levels for holes and for the shoot-out.
int Director::RivalLevel(bool forShootOut) {
  const OV::Data::ChapterInfo* chapter = OV::Data::Chapter::currentChapter;
  if (GameManager::Instance->IsTutorial || !chapter) return 1;
  return forShootOut ? chapter->ai_level_shoot : chapter->ai_level;
}

// Makes the whole deck now, each golfer hidden, so that a change during the match just swaps which
// one is active. It needs _Stage, because the golfers are placed on its zones.
void GameManager::PlayerSetting() {
  for (int slot = 1; slot <= OV::Data::Deck::SIZE; ++slot) {
    const OV::Data::Character* character = OV::Data::Deck::GetCharacter(slot);
    _playerDeckList[slot - 1] = MakeGolfer(character ? character->itemId : 1, character ? character->skinId : 1,
                                           playerStartPosition->Position());
  }
  Hud().playScoreBoard->SetName(OV::Data::Account::nick);
  // The tour and the championship leave here before any rival is made, so _rivalplayer stays
  // empty. That is why shared code tests it.
  if (IsWorldShipStage) {
    WorldPlayerChange();
    PlaceNameLabels();
    Hud().ShowInGameRivalName(false);
    return;
  }

  const PvPPlayerData& card = Link().rivalData;
  for (int slot = 1; slot <= OV::Data::Deck::SIZE; ++slot) {
    _rivalDeckList[slot - 1] = MakeGolfer(IdInSlot(card.characterId, slot), IdInSlot(card.characterSkinId, slot),
                                          rivalStartPosition->Position());
  }
  PlayerChange();
  Hud().SetNameRival(card.nick);
  Rival().SetAIDataValue(RivalLevel(false), _Stage->AIDataValue);
  PlaceNameLabels();
  Hud().ShowInGameRivalName(true);
}

void GameManager::PlaceNameLabels() {
  Hud()._playerNameInGameUI->node->SetPosition(_player->node->Position() + kNameAboveGolfer);
  if (!_rivalplayer) return;
  Hud()._rivalNameInGameUI->node->SetPosition(_rivalplayer->node->Position() + kNameAboveGolfer);
  Rival().SetAIThinkObjectPosition();
}

// The shoot-out and the result put both sides' first golfers out, whatever was selected. During
// the holes the label follows the hole: CurrentRoundIndex 2 shows "Player3", whichever slot is
// out.
void GameManager::PlayerChange() {
  if (IsShootOut || _GameStats == GameState::Result) {
    Stats().worldRivalSelectCharacter = 1;
    PlacePlayer(1, _Stage->stageLife, 1);
    PlaceRival(1);
  } else {
    PlacePlayer(Stats().GetPlayerDeck(), _Stage->stageLife, CurrentRoundIndex + 1);
    PlaceRival(Stats().GetRivalDeck());
  }
  ShowDeckControls();
}

void GameManager::WorldPlayerChange() {
  const int slot = Stats().GetPlayerDeck();
  // Lives come from the round's table in a tour or championship and from the hole itself in a
  // match, so this swap serves both.
  PlacePlayer(slot, IsWorldShipStage ? _worldShipData->stages.at(worldShipStageIndex).MaxLife : _Stage->stageLife,
              slot);
  ShowDeckControls();
  // Before play GameReady readies the golfer; a swap during play has to do it here.
  if (_GameStats != GameState::Play) return;
  _player->ReadyPlayer();
  // Switching the effect off first makes it start afresh, even if it is still active from the last
  // change.
  FX_characterChange->SetActive(false);
  FX_characterChange->SetActive(true);
}

void GameManager::PvPRivalChange() {
  PlaceRival(Stats().GetRivalDeck());
  if (_GameStats == GameState::Play) _rivalplayer->ReadyPlayer();
}

void GameManager::PlacePlayer(int slot, int lives, int labelNumber) {
  // Slots count from 1, and a selection of 0 is taken as the first. Slot 1 is index 0 of the deck;
  // above 4, at() throws.
  slot = std::max(slot, 1);
  Stats().PlayerDataSetting(slot);
  // The old golfer is hidden before the new one is stood, as both may be the same: StandOn then
  // shows it again, where the reverse order would leave it hidden.
  if (_player) _player->SetActive(false);
  _player = _playerDeckList.at(slot - 1);
  // Set before HandBall, which marks the ball as the player's from this flag.
  _player->IsPlayer = true;
  StandOn(*_player, *playerStartPosition, *_Stage->playerZones, lives);
  HandBall(*_player, *_playerBall, *playerBallCupPosition);
  // Ball and club types count from 1, the lists they index from 0.
  _playerBall->SetMaterial(PlayerDataController::GetBallMaterial(Stats().GolfBallType - 1));
  _player->SetGolfStick(Stats().GolfStickType - 1);
  _player->_scoreBoard = Hud().playScoreBoard;
  _player->_scoreBoard->InitLife(lives);
  // Without this the slingshot would go on driving the golfer that has just been hidden.
  _ssi->_controllPlayer = _player;
  // The tag names which golfer of the deck is out, as the deck editor numbers them; the board carries the nick.
  Hud().SetPlayerName(Format("Player{0}", labelNumber));
}

void GameManager::PlaceRival(int slot) {
  slot = std::max(slot, 1);
  const PvPPlayerData& card = Link().rivalData;
  if (_rivalplayer) _rivalplayer->SetActive(false);
  _rivalplayer = _rivalDeckList.at(slot - 1);
  // The AI controller plays through this handle, so it has to follow every change of rival golfer.
  Rival().aiPlayer = _rivalplayer;
  StandOn(*_rivalplayer, *rivalStartPosition, *_Stage->rivalZones, _Stage->stageLife);
  HandBall(*_rivalplayer, *_rivalBall, *rivalBallCupPosition);
  _rivalBall->SetMaterial(PlayerDataController::GetBallMaterial(IdInSlot(card.golfBallId, slot) - 1));
  _rivalplayer->SetGolfStick(IdInSlot(card.golfClubId, slot) - 1);
  _rivalplayer->_scoreBoard = Hud().rivalScoreBoard;
  _rivalplayer->_scoreBoard->InitLife(_Stage->stageLife);
}

void GameManager::ShowDeckControls() {
  Hud().ShowItemButtons(true);
  Hud().HideItemButtons(false, kAbilityButtons);
  Hud().ShowInGamePlayerName(true);
}

// _Stage must already be the new hole, since the golfers' zones and the rival's plan are taken
// from it.
void GameManager::PlayerReset() {
  _player->Reset();
  if (_rivalplayer) _rivalplayer->Reset();
  // Any golfer of a deck may be the next, or be swapped in.
  for (const auto& deck : {_playerDeckList, _rivalDeckList}) {
    for (const Handle<BasePlayer>& golfer : deck) {
      // In a tour or championship the rival's deck is empty.
      if (!golfer) continue;
      golfer->ShotCount = 0;
      golfer->IsShot = false;
      golfer->SuperBallReset();
    }
  }
  if (IsWorldShipStage) return WorldPlayerChange();
  PlayerChange();
  // The new hole's plan is handed over before the controller is reset, so that it starts with this
  // plan and not the last hole's.
  Rival().SetAIDataValue(RivalLevel(false), _Stage->AIDataValue);
  Rival().Reset();
}

// Puts whoever plays onto the shoot-out or lucky-shot map.
void GameManager::PlaceOnMap() {
  shootOutStage->SetActive(true);
  _player->node->SetPosition(shootOutStage->playerPosition->Position());
  playerBallCupPosition->SetPosition(shootOutStage->playerBallCup->Position());
  // HandBall reads the tee mark's position, so the mark is moved first; otherwise the ball would
  // reset to the hole just left.
  HandBall(*_player, *_playerBall, *playerBallCupPosition);
  if (_rivalplayer) {
    _rivalplayer->node->SetPosition(shootOutStage->rivalPosition->Position());
    rivalBallCupPosition->SetPosition(shootOutStage->rivalBallCup->Position());
    HandBall(*_rivalplayer, *_rivalBall, *rivalBallCupPosition);
  }
  View()._originPos = shootOutStage->cameraPosition;
  // The labels are set from the golfers' positions, hence after both have moved.
  PlaceNameLabels();
}

void GameManager::SkinPlayerChange() {
  // The search stops one short of the end, so a golfer not among the first three resolves to the
  // fourth slot and the reference is valid in every case.
  Handle<BasePlayer>& slot = *std::find(_playerDeckList.begin(), _playerDeckList.end() - 1, _player.Get());
  _player->node->Destroy();
  // The saved skin counts from 0 and character ids from 1, so skin 0 makes character 1.
  slot = MakeGolfer(Settings::GetInt("Skin") + 1, 1, playerStartPosition->Position());
  WorldPlayerChange();
  // Comes after WorldPlayerChange, because PlacePlayer sets the club from Stats and would
  // overwrite the saved choice.
  SkinGolfStickChange();
}

// This setting already counts from 0, so nothing is subtracted, unlike GolfStickType.
void GameManager::SkinGolfStickChange() { _player->SetGolfStick(Settings::GetInt("GolfStick")); }
