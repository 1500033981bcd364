/*
 * Fills one of four standing cards from a reward: the gem or gold card for money, the item card
 * for goods with a grade, and the ticket card for the rest. The cards are used again, so a new
 * fill replaces the last one, and HideAll puts them away in between.
 */
#include "screens/reward/RewardCards.h"

#include "data/Items.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pips.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "shell/hub/LobbySprites.h"

REGISTER_COMPONENT(RewardCards);

using OV::Data::RewardInfo;
using OV::Data::RewardType;

namespace {

using enum RewardType;

constexpr int kTopGrade = 5;

bool IsItem(RewardType type) {
  return type == Character || type == GolfClub || type == GolfBall || type == CharacterSkin;
}

// A skin keeps its character's id in num and the skin itself in param, while the other items have
// their id in param.
const OV::Data::Item* ItemOf(const RewardInfo& reward) {
  switch (reward.type) {
    case Character: return OV::Data::CharacterList::Get(reward.param);
    case CharacterSkin: return OV::Data::CharacterList::Get(reward.num);
    case GolfClub: return OV::Data::GolfClubList::Get(reward.param);
    case GolfBall: return OV::Data::GolfBallList::Get(reward.param);
    default: return nullptr;
  }
}

std::string NameOf(const RewardInfo& reward) {
  if (const OV::Data::Item* item = ItemOf(reward)) {
    return reward.type == CharacterSkin ? OV::Data::CharacterList::Get(reward.num)->GetName(reward.param)
                                        : item->name();
  }
  switch (reward.type) {
    case Emoji: {
      // An emoji this version does not know goes without a name.
      const std::string key = Format("EMOJI_{0:D2}", reward.param);
      return qxJsonTable::isKeyExist("Item_Lang", key) ? qxJsonTable::getLocalData("Item_Lang", key) : "";
    }
    case LuckyshotTicket: return Localized("BattlePass_Lang", "LUCKY_TICKET");
    case SkinBoxTicket: return Localized("BattlePass_Lang", "MAGIC_CHEST_TICKET");
    default: return "";
  }
}

Node* Fill(Node* card, const RewardInfo& reward) {
  card->At<Image>("Picture")->sprite = LobbySprites::LoadRewardSprite(reward.type, reward.num, reward.param);
  card->At<Text>("Name")->SetText(NameOf(reward));
  return card;
}

}  // namespace

int RewardCards::GradeOf(const RewardInfo& reward) {
  if (!IsItem(reward.type)) return 0;
  const OV::Data::Item* item = ItemOf(reward);
  // An item that isn't found counts as grade 1, and odd grades are pulled into range: 0 becomes 1
  // and 8 becomes 5. So an item never gets 0, which means no grade.
  return item ? std::clamp(item->grade, 1, kTopGrade) : 1;
}

void RewardCards::Describe(Fields& fields) { fields.FIELD(gemCard).FIELD(goldCard).FIELD(itemCard).FIELD(ticketCard); }

Node* RewardCards::CreateObject(const RewardInfo& reward) {
  // Money returns null for other goods, which sends them on to the ticket or item card.
  if (Node* money = Money(reward.type, reward.num)) return money;
  if (!IsItem(reward.type)) return Fill(ticketCard, reward);
  const int grade = GradeOf(reward);
  itemCard->Get<Image>()->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteCard, grade);
  itemCard->At<Pips>("Stars")->SetCount(grade);
  return Fill(itemCard, reward);
}

Node* RewardCards::Money(RewardType type, int amount) {
  if (type != Gem && type != Gold) return nullptr;
  Node* card = type == Gem ? gemCard : goldCard;
  card->At<Text>("Name")->SetText(amount);
  return card;
}

void RewardCards::HideAll() {
  for (Node* card : {gemCard, goldCard, itemCard, ticketCard}) {
    card->SetActive(false);
    // ShowRefund moves cards aside, so the next card must find its place in the centre again.
    card->SetAnchoredPosition({0, 0});
  }
}
