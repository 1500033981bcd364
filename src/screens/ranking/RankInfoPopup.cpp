/*
 * Fills the league's tier table from the first-place rewards held in LeagueRanking. The fixed
 * texts are set once, at the first showing, while SetInfo can be called again to redraw the tiers
 * from newer data.
 */
#include "screens/ranking/RankInfoPopup.h"

#include "data/Ranking.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"

REGISTER_COMPONENT(RankInfoPopup);

void RankInfoPopup::Describe(Fields& fields) {
  fields.FIELD(infoArr).OPTIONAL_FIELD(worldTop10Txt).OPTIONAL_FIELD(worldTop100Txt);
}

void RankInfoPopup::OnEnable() {
  if (std::exchange(shown, true)) return;
  qxUtil::SetAllTextWithLang(node);
  const std::string top = Localized("Mission_Gift_Rank_Lang", "WORLD_TOP_1");
  if (worldTop10Txt) worldTop10Txt->SetText(Format("{0} {1}", top, 10));
  if (worldTop100Txt) worldTop100Txt->SetText(Format("{0} {1}", top, 100));
}

// At most one row per tier, as many as there are rows and level bands.
void RankInfoPopup::SetInfo() {
  const auto& tiers = OV::Data::LeagueRanking::firstRankRewardInfo;
  for (size_t i = 0; i < tiers.size() && i < infoArr.size() && i < stringLevel.size(); ++i) {
    const auto& tier = tiers[i];
    Node* row = infoArr[i].Get();
    row->Child(0)->Get<Text>()->SetText(Localized("Mission_Gift_Rank_Lang", Format("TIER_{0}", tier.user_lv_grade)));
    // The levels go by position in the list, but the name and the icon by the tier's grade. The
    // tiers must therefore come in the order of stringLevel for a row to agree with itself.
    row->Child(1)->Get<Text>()->SetText(stringLevel[i]);
    row->Child(4)->Get<Text>()->SetText(tier.num);
    const bool gold = tier.type == OV::Data::RewardType::Gold;
    row->Child(5)->Child(0)->SetActive(gold);
    row->Child(5)->Child(1)->SetActive(!gold);
    // The zeros are part of the name, not padding: grade 2 loads "icon_tier_0002".
    row->Child(3)->Get<Image>()->sprite =
        Sprite::Load("UI_NEW/icon/icon_tier_000" + std::to_string(tier.user_lv_grade));
  }
}
