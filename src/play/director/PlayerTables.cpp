/*
 * Binds the fields of the shot tables for loading and hands out one shared, read-only instance of
 * each through Get(). It also gives the character cards a function that works out their top power,
 * so the card code can ask for it through a hook.
 */
#include "play/director/PlayerTables.h"

#include "data/Items.h"
#include "play/director/TableLookup.h"

namespace {

std::optional<int> TopPower(int itemId, int level) {
  const auto* character = OV::Data::Nth(CharacterData::Get().characters, itemId);
  const PowerData* table = character ? OV::Data::Nth(character->powers, level) : nullptr;
  // An unknown item, an unknown level and an empty table all give no value, so back() is never
  // called on an empty vector.
  if (!table || table->powers.empty()) return std::nullopt;
  return table->powers.back() + static_cast<int>(Common::kBasePower);
}

// The constant exists for its side effect: the comma expression installs the hook during static
// initialization, then yields true.
[[maybe_unused]] const bool kCardsShowPower = (OV::Data::Character::topPower = TopPower, true);

}  // namespace

const PlayerData& PlayerData::Get() { return DataTable<PlayerData>("PlayerData"); }
const CharacterData& CharacterData::Get() { return DataTable<CharacterData>("CharacterData"); }
const GolfClubData& GolfClubData::Get() { return DataTable<GolfClubData>("GolfClubData"); }
const GolfBallData& GolfBallData::Get() { return DataTable<GolfBallData>("GolfBallData"); }
const RankingData& RankingData::Get() { return DataTable<RankingData>("RankingData"); }

void PlayerDataSet::Describe(Fields& fields) { fields.FIELD(Acc); }
void WindLevelData::Describe(Fields& fields) { fields.FIELD(windDirPercent).FIELD(windPowerPercent); }
void PlayerData::Describe(Fields& fields) { fields.FIELD(powerdata).FIELD(windPower).FIELD(windLevelDatas); }
void PowerData::Describe(Fields& fields) { fields.FIELD(powers); }
void CharacterData::Character::Describe(Fields& fields) { fields.FIELD(powers).FIELD(skins); }
void CharacterData::Describe(Fields& fields) { fields.FIELD(characters); }
void GradeAcc::Describe(Fields& fields) { fields.FIELD(mins).FIELD(maxs); }
void GolfClubData::GolfClub::Describe(Fields& fields) { fields.FIELD(acc).FIELD(guide); }
void GolfClubData::Describe(Fields& fields) { fields.FIELD(golfClubs).FIELD(golfGradeAcc); }
void GolfBallData::Describe(Fields& fields) { fields.FIELD(ballMaterials); }
void RankingData::Describe(Fields& fields) { fields.FIELD(rankFrameColors); }

// Places count from 1 and colours from 0. With four colours, place 2 reads index 1, and place 9
// asks for index 8 and gets index 3.
Color RankingData::FrameColor(int place) const { return Nearest(rankFrameColors, place - 1); }
