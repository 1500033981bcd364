/*
 * Shows the player's last championship result from shared data and claims its reward. Each time it
 * is enabled it clears the claim flag and fills itself again: without a rank it shows the empty
 * state, otherwise a panel for each kind of prize that it handles. The claim's reply either
 * reports an error and allows another try, or opens the reveal and closes the popup shortly after.
 */
#include "screens/championship/ChampionLastRankPopup.h"

#include "data/Championship.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/qxUtil.h"
#include "net/api/Championship.h"
#include "screens/championship/ChampionshipRules.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/PopUpController.h"

REGISTER_COMPONENT(ChampionLastRankPopup);

using OV::Data::RewardType;
using Result = OV::Data::Championship::MyLastResultInfo;

namespace {

constexpr float kCloseAfterClaim = 0.3f;  // seconds, while the reveal comes up
enum TicketKind { kMagicChestTicket, kLuckyShotTicket };

}  // namespace

void ChampionLastRankPopup::Describe(Fields& fields) {
  LastResultPopup::Describe(fields);
  fields.FIELD(leagueRankTxt).FIELD(gemRewardObj).FIELD(ticketRewardObj).FIELD(boxRewardObj).FIELD(skinRewardObj);
  fields.FIELD(ticketTypeObj).FIELD(leagueGemRewardTxt).FIELD(ticketRewardTxt).FIELD(confirmButton).FIELD(boxImage);
  fields.ACTION(OnGet);
}

void ChampionLastRankPopup::OnEnable() {
  claiming = false;
  Fill();
}

void ChampionLastRankPopup::Fill() {
  // A rank of zero or less means that there is no result, so the prizes are not read at all.
  if (Result::rank <= 0) {
    ShowNoResult();
    confirmButton->SetActive(true);
    return;
  }
  // Panels from an earlier fill are hidden first, because the loop below only switches panels on.
  // Two prizes of one kind share a panel, and the later one's amount stays.
  for (Node* shown : {gemRewardObj.Get(), ticketRewardObj.Get(), boxRewardObj.Get(), skinRewardObj.Get()})
    shown->SetActive(false);
  for (const Handle<Node>& kind : ticketTypeObj) kind->SetActive(false);
  leagueRankTxt->SetText(Result::rank);
  for (const OV::Data::Prize& reward : Result::rewardList) {
    switch (reward.type) {
      case RewardType::Gem:
        gemRewardObj->SetActive(true);
        leagueGemRewardTxt->SetText(reward.num);
        break;
      case RewardType::SkinBoxTicket:
      case RewardType::LuckyshotTicket: {
        ticketRewardObj->SetActive(true);
        ticketRewardTxt->SetText(Format("x{0}", reward.num));
        // The kind doubles as the index into ticketTypeObj: 0 for a skin box ticket, 1 for a lucky
        // shot ticket. The size check lets a layout have fewer icons.
        const size_t kind = reward.type == RewardType::SkinBoxTicket ? kMagicChestTicket : kLuckyShotTicket;
        if (kind < ticketTypeObj.size()) ticketTypeObj[kind]->SetActive(true);
        break;
      }
      case RewardType::Box:
        boxRewardObj->SetActive(true);
        boxImage->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteChestSmall, reward.param);
        break;
      case RewardType::CharacterSkin: {
        skinRewardObj->SetActive(true);
        const std::string picture = ChampionshipRules::SkinPicture(reward.num, reward.param);
        if (Image* shown = skinRewardObj->GetInChildren<Image>())
          shown->sprite = LobbySprites::OrNeutral(Sprite::Load(picture));
        Log::Debug("S t :{}", picture);
        break;
      }
      default: break;
    }
  }
  ShowResult(Result::rewardAcquired);
  getButton->SetActive(!Result::rewardAcquired);
  confirmButton->SetActive(false);
}

void ChampionLastRankPopup::Open() {
  if (const Handle<PopUpController> popup = PopUpController::Of(this)) popup->OpenPopup();
}

// One claim at a time: the server refuses a second one anyway.
void ChampionLastRankPopup::OnGet() {
  // The exchange sets the flag and returns its old value, so a second tap stops here. After a
  // success the flag stays set until the popup is next enabled.
  if (std::exchange(claiming, true)) return;
  OV::Http::Championship::GetMyLastResultReward(Guard(&ChampionLastRankPopup::OnGetMyLastResultReward));
}

void ChampionLastRankPopup::OnGetMyLastResultReward(int err, const std::string&) {
  const auto hub = MainUIManager::Instance();
  // Zero and negative codes count as success.
  if (err > 0) {
    claiming = false;
    if (hub) hub->ShowIfError(err);
    return;
  }
  if (hub) hub->OpenRewardOpen();
  getButton->SetActive(false);
  qxUtil::DelayCallback(kCloseAfterClaim, Guard([this] {
                          if (const Handle<PopUpController> popup = PopUpController::Of(this)) popup->ClosePopup();
                        }));
}
