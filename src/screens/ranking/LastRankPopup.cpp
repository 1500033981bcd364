/*
 * Shows the three places held in MyLastResultInfo and claims their reward from the server. The
 * first showing fills the texts or falls back to the no-result note. A successful claim plays the
 * rewards found in Reward::list, empties that list and closes the popup shortly after.
 */
#include "screens/ranking/LastRankPopup.h"

#include "data/Ranking.h"
#include "data/Reward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/qxUtil.h"
#include "net/api/Ranking.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/PopUpController.h"

REGISTER_COMPONENT(LastRankPopup);

using OV::Data::MyLastResultInfo;
using OV::Data::RewardType;

namespace {

constexpr float kCloseAfterClaim = 0.3f;  // seconds, while the rewards start to fly

}  // namespace

void LastRankPopup::Describe(Fields& fields) {
  LastResultPopup::Describe(fields);
  fields.FIELD(leagueRankTxt).FIELD(leaguePrizeTxt).FIELD(leagueTypeImg);
  fields.FIELD(localRankTxt).FIELD(localPrizeTxt).FIELD(localTypeImg);
  fields.FIELD(WorldRankTxt).FIELD(WorldPrizeTxt).FIELD(WorldTypeImg);
  fields.ACTION(OnGet);
}

void LastRankPopup::OnEnable() {
  // Sets the flag and reads its old value in one step, so a second showing leaves the texts and
  // the buttons as they were.
  if (std::exchange(filled, true)) return;
  qxUtil::SetAllTextWithLang(node);
  Fill();
}

// Without a league place last season there is nothing to claim, whatever the opener asked.
void LastRankPopup::Fill() {
  if (MyLastResultInfo::leagueRank <= 0) {
    ShowNoResult();
    return;
  }
  leagueRankTxt->SetText(MyLastResultInfo::leagueRank);
  leaguePrizeTxt->SetText(MyLastResultInfo::leagueRewardNum);
  leagueTypeImg->sprite = SetRewardSprite(MyLastResultInfo::leagueRewardType);
  localRankTxt->SetText(MyLastResultInfo::localRank);
  localPrizeTxt->SetText(MyLastResultInfo::localRewardNum);
  localTypeImg->sprite = SetRewardSprite(MyLastResultInfo::localRewardType);
  WorldRankTxt->SetText(MyLastResultInfo::worldRank);
  WorldPrizeTxt->SetText(MyLastResultInfo::worldRewardNum);
  WorldTypeImg->sprite = SetRewardSprite(MyLastResultInfo::worldRewardType);
  ShowResult(MyLastResultInfo::rewardAcquired);
}

void LastRankPopup::OnGet() {
  OV::Http::Ranking::GetMyLastResultReward(
      Guard([this](int err, const std::string& data) { OnGetMyLastResultReward(err, data); }));
}

void LastRankPopup::OnGetMyLastResultReward(int err, const std::string&) {
  const auto hub = MainUIManager::Instance();
  // A positive code means failure: the popup stays open with its claim button, and the shared
  // reward list is left untouched.
  if (err > 0) {
    if (hub) hub->ShowIfError(err);
    return;
  }
  const Vec2 from(getButton->Position());
  for (const OV::Data::RewardInfo& reward : OV::Data::Reward::list) {
    // Other reward types in the list get no flight here. Without a hub nothing flies, but the list
    // is still emptied and the popup still closes.
    if (hub && (reward.type == RewardType::Gem || reward.type == RewardType::Gold))
      hub->AnimationGet(reward.type, from);
  }
  // The list is shared, so what has been played is dropped before another reader can play it
  // again.
  OV::Data::Reward::list.clear();
  After(kCloseAfterClaim, [this] {
    if (Handle<PopUpController> popup = PopUpController::Of(this)) popup->ClosePopup();
  });
}
