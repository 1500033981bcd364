#pragma once
// Turns the deck slot that is playing into the numbers of a shot, and keeps the match's account of which slots and
// abilities are used up. Slots count from 1. An index outside a table reads its nearest entry.

#include <array>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/Singleton.h"
#include "play/director/PlayerTables.h"

namespace OV::Data {
class GolfBall;
class GolfClub;
}  // namespace OV::Data

struct WorldShipPlayerData {
  int SkillCount = 0;                       // abilities offered
  int UseCount = 0;                         // holes played
  bool isSkill1 = false, isSkill2 = false;  // used up, or not offered
};

class PlayerDataController : public Singleton<PlayerDataController> {
 public:
  using DeckRecords = std::array<WorldShipPlayerData, 4>;

  int SelectCharacter = 1, CharacterLevel = 1;
  PowerData powerData;
  int Ability = 0, Ability2 = 0;  // ItemButton::Type numbers; 0 for none
  float AbilityChance = 0;        // percent
  int GolfStickType = 1, GolfStickLevel = 1, GolfStickGrade = 1;
  float golfClipAccLevel = 1;  // percent of the club's angle error that is taken away
  float guideLength = 1;       // physics steps of the preview
  int GolfBallType = 1, GolfBallLevel = 1, GolfBallGrade = 1;
  float golfBallAccValue = 1;  // percent of the ball's angle error that is taken away
  int windID = 0;

  DeckRecords worldShipPlayerDatas, worldShipRivalDatas;
  int worldSelectCharacter = 1, worldRivalSelectCharacter = 1;
  int playerMaxPlay = 5;  // holes that a slot may play

  // Loading a slot.
  void PlayerDataSetting(int deckId);
  void LuckyShotPlayerData();

  // A shot.
  float GetPower(float level) const;  // between the table's entries, from 0; without the base power
  float GetAccSpeed(int level) const;
  int GetGuideLine() const { return static_cast<int>(guideLength); }
  float GetAngleCorrect(int zone) const;  // a fresh draw, in degrees
  float GetAngleAcc() const { return golfClipAccLevel / 100; }
  WindData GetWindPower(unsigned index) const;
  const std::vector<float>& GetWindDirPercent() const;
  const std::vector<float>& GetWindPowerPercent() const;
  // The row of the wind tables for the match's card: the tour's, or the chapter's; the tutorial keeps `current`.
  static int WindTableOf(bool isTourOrChampionship, bool isTutorial, int current);

  // Looks.
  static MaterialRef GetBallMaterial(int index);  // item id - 1
  static Template GetSkinPlayerObj(int chid,
                                   int skinid);  // an unknown id gives golfer 1, an unknown skin the plain one

  // The match's slots and abilities.
  void WorldInit();
  int GetPlayerDeck();  // the slot that plays next, or 0 when all are used up
  int GetRivalDeck();
  void UseWorldPlayer();
  void UseWorldPlayerItem(int abl);
  void WorldAbilitySet();
  void SetFirstItemPopup();
  void AbilitySet();
  void RivalCharacterChange(int sele);

 protected:
  void OnCreate() override;

 private:
  void LoadCharacter(int itemId, int level);
  void LoadGear(const OV::Data::GolfClub* club, const OV::Data::GolfBall* ball);
  void LoadDeveloperStats();
  int NextSlot(const DeckRecords& records, int& selected) const;
};
