/*
 * Loads the golfer, club and ball of a deck slot into public fields, and works out power, angle
 * error and wind from those fields and the shared tables. WorldInit rebuilds the records of slots
 * and abilities for a match; after it, GetPlayerDeck and GetRivalDeck choose who plays, and
 * UseWorldPlayer charges a hole to both selected slots. The ability buttons combine the loaded
 * golfer's abilities with the selected slot's record, so both must belong to the same slot.
 */
#include "data/Account.h"
#include "data/Chapter.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "data/Tour.h"
#include "engine/core/Random.h"
#include "play/director/Director.h"
#include "play/director/TableLookup.h"
#include "play/shot/PredictionManager.h"
#include "play/ui/ItemButton.h"
#include "play/ui/ItemPopup.h"
#include "services/Settings.h"

using Director::Hud;
using OV::Data::Account;
using OV::Data::Deck;

REGISTER_COMPONENT(PlayerDataController);

namespace {

float AbilityChanceOf(const OV::Data::Character& character) {
  return character.ability_pos + Account::characterUnlockAbility;
}

float DrawError(int grade, int zone, float accuracyPercent) {
  const GradeAcc& range = Nearest(GolfClubData::Get().golfGradeAcc, grade - 1);
  // For whole numbers Random::Range leaves out the upper bound, so the + 1 makes the greatest
  // error reachable. Bounds of 2 and 4 draw 2, 3 or 4; a draw of 4 at 25 percent accuracy leaves 4
  // - 4 * 25 / 100 = 3 degrees.
  const float degrees = Random::Range(Nearest(range.mins, zone), Nearest(range.maxs, zone) + 1);
  return degrees - degrees * accuracyPercent / 100;
}

void ShowInBanner(int ability, int secondAbility) {
  for (const int kind : {ability, secondAbility}) {
    if (kind != 0) Hud().itemPopup->SetIcon(static_cast<ItemButton::Type>(kind), false);
  }
}

void OfferAbility(ItemButton& button, int kind, bool isUsed) {
  if (!isUsed) button.Setting(static_cast<ItemButton::Type>(kind));
  button.SetActive(!isUsed);
}

}  // namespace

void PlayerDataController::OnCreate() {
  Singleton::OnCreate();
  if (OV::Data::CharacterList::GetCurrent()) {
    PlayerDataSetting(1);
  } else {
    LoadDeveloperStats();
  }
}

// Without an account the developer panel's choice plays; its ids count from 0.
void PlayerDataController::LoadDeveloperStats() {
  const auto choice = OV::Data::Reply::Parse(Settings::GetString("PlayerInfor"));
  LoadCharacter(choice.Int("CharacterType") + 1, choice.Int("CharacterLevel"));
  // LoadCharacter has just stored the id counted from 1, so this must follow it to keep the
  // panel's own number. A choice of 2 loads item 3, which reads row 2, and SelectCharacter ends as
  // 2.
  SelectCharacter = choice.Int("CharacterType");
  GolfStickType = choice.Int("GolfStickType");
  GolfStickLevel = choice.Int("GolfStickLevel");
  GolfBallType = choice.Int("GolfBallType");
  GolfBallLevel = choice.Int("GolfBallLevel");
  const GolfClubData::GolfClub& club = Nearest(GolfClubData::Get().golfClubs, GolfStickType);
  golfClipAccLevel = club.acc;
  guideLength = club.guide;
}

// A golfer, club or ball that the slot lacks leaves the values of the last load in place. Without
// a GameManager the wind row stays as it was too.
void PlayerDataController::PlayerDataSetting(int deckId) {
  if (const OV::Data::Character* character = Deck::GetCharacter(deckId)) {
    LoadCharacter(character->itemId, character->level);
    Ability = character->ability;
    Ability2 = character->ability2;
    AbilityChance = AbilityChanceOf(*character);
  }
  LoadGear(Deck::GetGolfClub(deckId), Deck::GetGolfBall(deckId));
  if (const GameManager* game = GameManager::Instance) {
    windID = WindTableOf(game->IsWorldShipStage, game->IsTutorial, windID);
  }
}

// The championship has no card of its own, and takes the current tour's when there is one.
int PlayerDataController::WindTableOf(bool isTourOrChampionship, bool isTutorial, int current) {
  using OV::Data::Chapter, OV::Data::Tour;
  // Wind levels count from 1 and rows from 0: level 3 gives row 2, and level 0 is held at row 0.
  if (isTourOrChampionship) return Tour::currentTour ? std::max(Tour::currentTour->wind_lv - 1, 0) : 0;
  if (isTutorial) return current;
  return Chapter::currentChapter ? std::max(Chapter::currentChapter->wind_lv - 1, 0) : 0;
}

void PlayerDataController::LuckyShotPlayerData() {
  LoadCharacter(1, 1);
  LoadGear(OV::Data::Nth(OV::Data::GolfClubList::list, 1), OV::Data::Nth(OV::Data::GolfBallList::list, 1));
}

void PlayerDataController::LoadCharacter(int itemId, int level) {
  SelectCharacter = itemId;
  CharacterLevel = level;
  powerData = Nearest(Nearest(CharacterData::Get().characters, itemId - 1).powers, level - 1);
}

void PlayerDataController::LoadGear(const OV::Data::GolfClub* club, const OV::Data::GolfBall* ball) {
  if (club) {
    GolfStickType = club->itemId;
    GolfStickLevel = club->level;
    GolfStickGrade = club->grade;
    golfClipAccLevel = club->accuracy + Account::clubUnlockAccuracy;
    guideLength = club->guideline + Account::clubUnlockGuide;
  }
  if (ball) {
    GolfBallType = ball->itemId;
    GolfBallLevel = ball->level;
    GolfBallGrade = ball->grade;
    golfBallAccValue = ball->increase_accu + Account::ballUnlockAccuracy;
  }
  // The preview gets a copy of the step count, so a later change to guideLength does not reach it
  // by itself.
  PredictionManager::instance()->maxIterations = GetGuideLine();
}

float PlayerDataController::GetPower(float level) const {
  if (level < 0) return 0;
  const std::vector<int>& powers = powerData.powers;
  // The cast finds the entry below, and the fraction weighs the step to the next one. With powers
  // 10, 20 and 40, level 1.5 gives 20 + 0.5 * 20 = 30. The test that follows keeps below + 1
  // inside the table.
  const int below = static_cast<int>(level);
  if (below + 1 >= std::ssize(powers)) return Nearest(powers, below) + Account::characterUnlockPower;
  return powers[below] + (level - below) * (powers[below + 1] - powers[below]);
}

float PlayerDataController::GetAccSpeed(int level) const {
  const std::vector<float>& sweeps = Nearest(PlayerData::Get().powerdata, 0).Acc;
  // The sweeps are stored from the top level down, so the index counts from the end: with five
  // entries, level 5 reads index 0 and level 1 reads index 4.
  return Nearest(sweeps, std::ssize(sweeps) - level);
}

float PlayerDataController::GetAngleCorrect(int zone) const {
  const float ofClub = DrawError(GolfStickGrade, zone, golfClipAccLevel);
  return ofClub + DrawError(GolfBallGrade, zone, golfBallAccValue);
}

WindData PlayerDataController::GetWindPower(unsigned index) const {
  return Nearest(PlayerData::Get().windPower, index);
}

const std::vector<float>& PlayerDataController::GetWindDirPercent() const {
  return Nearest(PlayerData::Get().windLevelDatas, windID).windDirPercent;
}

const std::vector<float>& PlayerDataController::GetWindPowerPercent() const {
  return Nearest(PlayerData::Get().windLevelDatas, windID).windPowerPercent;
}

MaterialRef PlayerDataController::GetBallMaterial(int index) {
  const std::vector<MaterialRef>& materials = GolfBallData::Get().ballMaterials;
  // An index past the end takes the first material here, not the last as a plain Nearest would.
  return Nearest(materials, index < std::ssize(materials) ? index : 0);
}

Template PlayerDataController::GetSkinPlayerObj(int chid, int skinid) {
  Log::Debug("golfer {} in skin {}", chid, skinid);
  const auto* character = OV::Data::Nth(CharacterData::Get().characters, chid);
  const bool hasSkin = character && skinid >= 1 && skinid <= character->skins;
  const std::string name = fmt::format("Golfers/Golfer{}_{}", character ? chid : 1, hasSkin ? skinid : 1);
  Template body = Template::Load(name);
  if (!body) throw AssetError(name + " is missing");
  return body;
}

void PlayerDataController::WorldInit() {
  const GameManager& game = *GameManager::Instance;
  worldSelectCharacter = worldRivalSelectCharacter = 1;
  worldShipRivalDatas = {};
  // Each record is replaced whole, which also sets its UseCount back to 0. DeckRecords has four
  // entries, so Deck::SIZE must not exceed 4.
  for (int slot = 1; slot <= Deck::SIZE; ++slot) {
    const OV::Data::Character* character = Deck::GetCharacter(slot);
    // On the tour each golfer present offers its abilities. Elsewhere a roll decides, and the
    // tutorial offers none. A chance of 30 accepts a roll of 30 but not one of 30.1.
    bool isOffered = character && game.IsWorldShipStage;
    if (character && !game.IsWorldShipStage) {
      const float roll = Random::Range(0.f, 100.f), chance = AbilityChanceOf(*character);
      Log::Debug("slot {} offers its abilities at {} in 100, and rolled {}", slot, chance, roll);
      isOffered = roll <= chance && !game.IsTutorial;
    }
    const int abilities = !isOffered ? 0 : character->ability2 != 0 ? 2 : 1;
    worldShipPlayerDatas[slot - 1] = {.SkillCount = abilities, .isSkill1 = !isOffered, .isSkill2 = !isOffered};
  }
  if (!game.IsWorldShipStage) playerMaxPlay = 1;
}

// `selected` refers to the caller's field, so this const method can still move the selection. The
// current slot stays while it has holes left; then the lowest slot that has some takes over. With
// playerMaxPlay at 1 and use counts of 1, 0, 0, 0, slot 1 gives way to slot 2. When all are used
// up the result is 0 but `selected` keeps its value, since the at(slot - 1) lookups would throw on
// 0.
int PlayerDataController::NextSlot(const DeckRecords& records, int& selected) const {
  const auto canPlay = [this](const WorldShipPlayerData& record) { return record.UseCount < playerMaxPlay; };
  Log::Debug("slot {} of {} is playing", selected, records.size());
  if (canPlay(records.at(selected - 1))) return selected;
  const auto fresh = std::find_if(records.begin(), records.end(), canPlay);
  if (fresh == records.end()) return 0;
  return selected = static_cast<int>(fresh - records.begin()) + 1;
}

int PlayerDataController::GetPlayerDeck() { return NextSlot(worldShipPlayerDatas, worldSelectCharacter); }
int PlayerDataController::GetRivalDeck() { return NextSlot(worldShipRivalDatas, worldRivalSelectCharacter); }

void PlayerDataController::UseWorldPlayer() {
  ++worldShipPlayerDatas.at(worldSelectCharacter - 1).UseCount;
  ++worldShipRivalDatas.at(worldRivalSelectCharacter - 1).UseCount;
}

void PlayerDataController::UseWorldPlayerItem(int abl) {
  // With two abilities, whatever is not the first counts as the second; with one, everything
  // counts as the first. For Ability 3 and Ability2 5, using 5 sets isSkill2 and using 3 sets
  // isSkill1.
  WorldShipPlayerData& record = worldShipPlayerDatas.at(worldSelectCharacter - 1);
  (Ability2 != 0 && abl != Ability ? record.isSkill2 : record.isSkill1) = true;
}

void PlayerDataController::WorldAbilitySet() {
  Hud().HideItemButtons(false, Director::kAbilityButtons);
  const WorldShipPlayerData& record = worldShipPlayerDatas.at(worldSelectCharacter - 1);
  if (record.SkillCount > 0) {
    OfferAbility(*Hud().AbilityItemBTN.at(0), Ability, record.isSkill1);
    if (Ability2 != 0) OfferAbility(*Hud().AbilityItemBTN.at(1), Ability2, record.isSkill2);
  }
  Hud().ShowRoulletItemButtons(true);
}

void PlayerDataController::SetFirstItemPopup() {
  // WorldInit sets isSkill1 for a slot without a golfer, so this return also guards the
  // dereference below. WorldInit must have run first.
  if (worldShipPlayerDatas[0].isSkill1) return;
  const OV::Data::Character& character = *Deck::GetCharacter(1);
  ShowInBanner(character.ability, character.ability2);
}

void PlayerDataController::AbilitySet() {
  // The tutorial passes without a roll. Otherwise this roll is independent of the one WorldInit
  // made for the slot.
  if (GameManager::Instance->IsTutorial || Random::Range(0.f, 100.f) <= AbilityChance) ShowInBanner(Ability, Ability2);
}

void PlayerDataController::RivalCharacterChange(int sele) {
  worldRivalSelectCharacter = std::clamp(sele, 1, Deck::SIZE);
  GameManager::Instance->PvPRivalChange();
}
