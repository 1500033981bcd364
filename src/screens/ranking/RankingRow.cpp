/*
 * Draws what ranking rows have in common: portrait, flag, name, level, trophies and, for placed
 * rows, a medal or number. Derived rows call ShowPlayer and, where trophies are wanted,
 * ShowHonours. The nick kept by ShowPlayer is what a press on the portrait later sends to fetch
 * the profile.
 */
#include "screens/ranking/RankingRow.h"

#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "net/api/Account.h"
#include "play/director/PlayerTables.h"
#include "shell/hub/MainUIManager.h"

namespace {

constexpr int kMedals = 3;

std::vector<std::string> TrophyNames(const OV::Data::RankingInfo& info) {
  const std::pair<int, const char*> trophies[] = {
      {info.champinonshipTrophy, "CH_{0}"}, {info.worldTrophy, "W{0}"}, {info.leagueTrophy, "L{0}"},
      {info.localTrophy, "C{0}"},           {info.worldTop10, "W10"},   {info.worldTop100, "W100"}};
  std::vector<std::string> names;
  // The value fills the pattern, so a worldTrophy of 3 names "W3". The last two patterns have no
  // place for it, and any positive value gives the same name.
  for (const auto& [value, pattern] : trophies) {
    if (value > 0) names.push_back(Format(pattern, value));
  }
  return names;
}

}  // namespace

void RankingRow::Describe(Fields& fields) {
  fields.FIELD(thumImg).FIELD(frameImg).FIELD(flagImg).FIELD(nameTxt).FIELD(levelTxt).FIELD(myBg);
  fields.FIELD(trophyGroup).FIELD(trophyImg).ACTION(OnReleaseRankThum);
}

void RankingRow::SetMyBg(bool mine) { myBg->SetActive(mine); }

void RankingRow::ShowPlayer(const std::string& thum, const std::string& name, const std::string& country, int level) {
  nick = name;
  // Clears the highlight, so a caller must set it after SetInfo, as DrawRankingRows does.
  SetMyBg(false);
  LobbySprites::SetProfileThum(thumImg.Get(), thum);
  flagImg->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteFlag, country);
  nameTxt->SetPlainText(name);
  levelTxt->SetText(level);
}

void RankingRow::ShowHonours(const OV::Data::RankingInfo& info) {
  // Takes the old badges out of the list before destroying them; a row filled twice would
  // otherwise show both sets.
  for (const auto& badge : std::exchange(trophyList, {})) {
    if (badge) badge->Destroy();
  }
  // Without a first place the frame keeps the colour it has.
  if (info.totalFirstPlace > 0) frameImg->color = RankingData::Get().FrameColor(info.totalFirstPlace);
  for (const std::string& name : TrophyNames(info)) {
    const Sprite picture = LobbySprites::LoadThumSprite(SpriteKind::SpriteThumTrophy, name);
    // A trophy without a picture is skipped before a badge is made, so no blank one appears in the
    // group.
    if (!picture) continue;
    trophyList.push_back(trophyImg.Instantiate(trophyGroup.Get()));
    trophyList.back()->Get<Image>()->sprite = picture;
  }
}

void RankingRow::OnReleaseRankThum() {
  const auto hub = MainUIManager::Instance();
  // The nick is empty until ShowPlayer has run, and outside the lobby there is no hub to open the
  // profile.
  if (!hub || nick.empty()) return;
  OV::Http::Account::GetUserInfo(nick, Guard([hub](int err, const std::string&) {
                                   if (!hub->ShowIfError(err)) hub->OpenPopupRankingUserInfo();
                                 }));
}

void PlacedRow::Describe(Fields& fields) {
  RankingRow::Describe(fields);
  fields.FIELD(medalImg).FIELD(medalObj).FIELD(rankTxt);
}

void PlacedRow::SetRank(int num) {
  myRank = num;
  const bool hasMedal = num >= 1 && num <= kMedals;
  // Despite its name, medalObj is what shows when there is no medal: places 1 to 3 hide it, while
  // 0, 4 and beyond show it.
  medalObj->SetActive(!hasMedal);
  medalImg->SetActive(hasMedal);
  if (hasMedal) medalImg->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteMedal, num);
  rankTxt->SetText(num);
}
