#pragma once
// The tables under assets/Data/ that turn a golfer, a club and a ball into the numbers of a shot. Get() reads a table
// on first use, and throws AssetError when it is missing or broken.

#include <array>
#include <vector>

#include "engine/render/Material.h"
#include "play/Common.h"

struct PlayerDataSet {
  std::vector<float> Acc;  // the gauge's sweep in seconds, from the top power level down

  void Describe(Fields& fields);
};

// A wind level's odds of each direction and strength.
struct WindLevelData {
  std::vector<float> windDirPercent, windPowerPercent;

  void Describe(Fields& fields);
};

struct PlayerData {
  std::vector<PlayerDataSet> powerdata;
  std::vector<WindData> windPower;
  std::vector<WindLevelData> windLevelDatas;

  static const PlayerData& Get();
  void Describe(Fields& fields);
};

struct PowerData {
  std::vector<int> powers;  // of each power level, without the base power

  void Describe(Fields& fields);
};

struct CharacterData {
  struct Character {
    std::vector<PowerData> powers;  // by level
    int skins = 1;                  // its bodies are the templates "Golfers/Golfer<id>_<skin>"

    void Describe(Fields& fields);
  };
  std::vector<Character> characters;  // by item id

  static const CharacterData& Get();
  void Describe(Fields& fields);
};

// The least and the greatest angle error of each accuracy zone, in degrees.
struct GradeAcc {
  std::array<int, 6> mins{}, maxs{};

  void Describe(Fields& fields);
};

struct GolfClubData {
  struct GolfClub {
    int acc = 0, guide = 0;

    void Describe(Fields& fields);
  };
  std::vector<GolfClub> golfClubs;     // for a match without an account
  std::vector<GradeAcc> golfGradeAcc;  // by grade, of clubs and balls alike

  static const GolfClubData& Get();
  void Describe(Fields& fields);
};

struct GolfBallData {
  std::vector<MaterialRef> ballMaterials;  // by item id

  static const GolfBallData& Get();
  void Describe(Fields& fields);
};

struct RankingData {
  std::vector<Color> rankFrameColors;

  static const RankingData& Get();
  void Describe(Fields& fields);

  Color FrameColor(int place) const;  // from 1; the last colour serves every later place
};
