/*
 * Fills a profile page with a player's figures and one deck slot at a time. ProfilePage holds the
 * shared drawing and the slot arrows, while its two subclasses supply the data: MyPagePopup from
 * the local account and deck, MyPageRankingUser from RankingUserInfo. Enabling the page runs the
 * subclass's Redraw, which calls Show for the figures and InitItemPanel for the slot. The arrows
 * change deckId and call InitItemPanel alone, so the figures are not drawn again.
 */
#include "screens/profile/MyPagePopup.h"

#include <cmath>

#include "engine/core/Format.h"

#include "data/Account.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "data/RankingUserInfo.h"
#include "engine/ui/Ui.h"
#include "screens/bag/BagMySlot.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(MyPagePopup);
REGISTER_COMPONENT(MyPageRankingUser);

using namespace OV::Data;

namespace {

// The arrows keep deckId between 1 and this number. RankingUserInfo::deck needs at least as many
// entries, since deckId picks one of them.
constexpr int kSlots = 4;

// What another player's slot holds, drawn from this client's own record of the item: without one the card stays.
template <class Record>
void ShowTheirs(BagMySlot* card, SpriteKind kind, int itemId, int level) {
  // The name and grade come from the local record, while the level is the other player's own.
  const Record* record = ItemList<Record>::Get(itemId);
  if (card && record) card->SetInfo(kind, itemId, record->name(), level, 0, 0, record->grade);
}

}  // namespace

void ProfilePage::Describe(Fields& fields) {
  fields.FIELD(txtId).FIELD(txtLv).FIELD(profilePic).FIELD(textLeague1).FIELD(textLeague2).FIELD(textLeague3);
  fields.FIELD(textWorld1).FIELD(textWorld2).FIELD(textWorld3).FIELD(textWin).FIELD(textWinRate);
  fields.FIELD(textBestRankLeague).FIELD(textBestRankLocal).FIELD(textBestRankWorld);
  fields.FIELD(myChar).FIELD(myClub).FIELD(myBall).FIELD(txtDeckId);
  fields.ACTION(OnDeckLeft).ACTION(OnDeckRight);
}

void ProfilePage::OnEnable() {
  // Must come before Redraw, which draws the slot deckId points to. A page opened again therefore
  // starts at the first slot.
  deckId = 1;
  Redraw();
}

// No games played gives "0%" and avoids dividing by zero. Otherwise the rate is rounded to tenths,
// and a whole number drops its decimal: 1 win in 3 games gives 33.3%, 1 in 2 gives 50%.
std::string ProfilePage::WinRate(int win, int playCount) {
  if (playCount == 0) return "0%";
  const float rate = static_cast<float>(win) * 100 / static_cast<float>(playCount);
  const float tenths = std::round(rate * 10) / 10;
  return (std::fmod(tenths, 1.f) == 0 ? Format("{0}", static_cast<int>(tenths)) : Format("{0:F1}", tenths)) + "%";
}

void ProfilePage::Show(const Figures& figures) {
  txtId->SetPlainText(figures.nick);
  txtLv->SetText(Format("Level {0}", figures.level));
  MainUIManager::SetProfileThum(profilePic, figures.profileThum, figures.facebookId);
  // Pairs each label with its number so that one loop fills them all. A new plain number needs a
  // field in Figures, a value in both Redraw methods and a pair here.
  const std::pair<Text*, int> numbers[] = {{textLeague1, figures.trophyLeague1},
                                           {textLeague2, figures.trophyLeague2},
                                           {textLeague3, figures.trophyLeague3},
                                           {textWorld1, figures.trophyWorld1},
                                           {textWorld2, figures.trophyWorld2},
                                           {textWorld3, figures.trophyWorld3},
                                           {textWin, figures.win},
                                           {textBestRankLeague, figures.leagueBestRank},
                                           {textBestRankLocal, figures.localBestRank},
                                           {textBestRankWorld, figures.worldBestRank}};
  for (const auto& [label, number] : numbers) label->SetText(number);
  textWinRate->SetText(WinRate(figures.win, figures.playCount));
}

void ProfilePage::ShowSlotLabel(int slotCount) { txtDeckId->SetText(Format("{0}/{1}", deckId, slotCount)); }

void ProfilePage::OnDeckLeft() {
  // Wraps round: left from slot 1 goes to slot 4, and right from slot 4 goes to slot 1.
  deckId = deckId <= 1 ? kSlots : deckId - 1;
  InitItemPanel();
}

void ProfilePage::OnDeckRight() {
  deckId = deckId >= kSlots ? 1 : deckId + 1;
  InitItemPanel();
}

void MyPagePopup::Describe(Fields& fields) {
  ProfilePage::Describe(fields);
  fields.FIELD(btnChangeNick).ACTION(OnChangeNick).ACTION(OnChangeThum).ACTION(OnAccountConnect);
}

void MyPagePopup::Redraw() {
  // The portrait chooser calls Redraw while the page is open, without passing through OnEnable, so
  // the slot is reset here too.
  deckId = 1;
  // The values are matched to Figures by position. Most are plain ints, so two swapped ones would
  // still compile and show under the wrong labels.
  Show({Account::nick, Account::facebookId, Account::level, Account::profileThum, Account::trophyLeague1,
        Account::trophyLeague2, Account::trophyLeague3, Account::trophyWorld1, Account::trophyWorld2,
        Account::trophyWorld3, Account::win, Account::playCount, Account::leagueBestRank, Account::localBestRank,
        Account::worldBestRank});
  // The nick can be changed from here only while the count of changes is still 0.
  btnChangeNick->interactable = Account::nickChangeCount == 0;
  InitItemPanel();
}

void MyPagePopup::InitItemPanel() {
  ShowSlotLabel(Deck::GetDeckSize());
  // Deck slots are numbered from 1, so deckId is passed as it is.
  if (myChar) myChar->SetInfo(ItemKind::Character, Deck::GetCharacter(deckId));
  if (myClub) myClub->SetInfo(ItemKind::Club, Deck::GetGolfClub(deckId));
  if (myBall) myBall->SetInfo(ItemKind::Ball, Deck::GetGolfBall(deckId));
}

void MyPagePopup::OnChangeNick() {
  // The nick editor is not opened here but handed to the popup's controller, and cb has to be set
  // before ClosePopup is called.
  PopUpController::Of(this)->cb = [] { MainUIManager::Instance()->OpenPopupChangeNick(); };
  PopUpController::Of(this)->ClosePopup();
}

// This page is left open under the chooser, which redraws it after a successful pick.
void MyPagePopup::OnChangeThum() { MainUIManager::Instance()->OpenPopupChangeThum(); }

void MyPagePopup::OnAccountConnect() {
  PopUpController::Of(this)->cb = [] { MainUIManager::Instance()->ShowMainPage(MainUIManager::kSettingPage); };
  PopUpController::Of(this)->ClosePopup();
}

void MyPageRankingUser::Describe(Fields& fields) {
  ProfilePage::Describe(fields);
  fields.FIELD(imgFlag);
}

// RankingUserInfo holds one player at a time and must be filled before this page is enabled. The
// order of values has to follow Figures here as well.
void MyPageRankingUser::Redraw() {
  using Them = RankingUserInfo;
  Show({Them::nick, Them::facebookId, Them::level, Them::profileThum, Them::trophyLeague1, Them::trophyLeague2,
        Them::trophyLeague3, Them::trophyWorld1, Them::trophyWorld2, Them::trophyWorld3, Them::win, Them::playCount,
        Them::leagueBestRank, Them::localBestRank, Them::worldBestRank});
  imgFlag->sprite = MainUIManager::LoadThumSpriteStatic(
      SpriteKind::SpriteFlag, MainUIManager::ChangeCountryCodeToSpriteStatic(RankingUserInfo::countryCode));
  InitItemPanel();
}

void MyPageRankingUser::InitItemPanel() {
  ShowSlotLabel(Deck::GetDeckSize());
  // The array counts from 0, so slot 1 is entry 0 and slot 4 is entry 3. A deckId below 1 would
  // turn into a huge index.
  const RankingUserInfo::Slot& slot = RankingUserInfo::deck[static_cast<std::size_t>(deckId - 1)];
  ShowTheirs<Character>(myChar, SpriteKind::SpriteCharacter, slot.characterId, slot.characterLevel);
  ShowTheirs<GolfClub>(myClub, SpriteKind::SpriteClub, slot.clubId, slot.clubLevel);
  ShowTheirs<GolfBall>(myBall, SpriteKind::SpriteBall, slot.ballId, slot.ballLevel);
}
