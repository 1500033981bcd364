#pragma once
// The lobby's hub: what every page and popup needs of the rest of the lobby. It finds popups by name, so a new one
// changes nothing here. Instance() is empty outside the lobby. See docs/lobby.md.

#include <array>

#include "engine/animation/Tween.h"
#include "engine/scene/Template.h"
#include "foundation/Singleton.h"
#include "shell/hub/LobbySprites.h"
#include "shell/popup/PopUpController.h"

class Button;
class ChapterList;
class Home;
class HomeStage;
class Image;
class MainBottomBar;
class MessagePopup;
class OpenReward;
class Text;
class ToastUI;
class TopBar;
class UITutorial;

namespace OV::Data {
class Character;
struct TourInfo;
}  // namespace OV::Data

class MainUIManager : public MonoSingleton<MainUIManager>, public LobbySprites {
 public:
  using RewardType = OV::Data::RewardType;
  enum MainPage { kShopPage, kBagPage, kHomePage, kRankPage, kSettingPage, kMainPageCount };

  // The bottom bar's pages, and those that slide over them.
  std::array<Handle<Node>, kMainPageCount> mainPageArr;
  Handle<Home> homePage;
  Handle<Node> chapterPage, pvpPage, tourPage, championship, battlePassPage, pvpBag, chapterSearch;
  Handle<Node> spinPage, selectSkinPage, flyingRewardPage;
  Handle<OpenReward> openReward;
  Handle<Image> backGroundImg;
  Handle<Node> bgBlack, bgBlack2;

  void Describe(Fields& fields) override;

  // The frame.
  void TopUIFirstSetting();  // the counters jump to the account's values
  void UpdateGemCoin();      // they count towards them
  void UpdateStamina();
  void InitBottom();
  void UpdateMainUICharacter();
  void UpdateAlarm();
  void ShowMainPage(MainPage page);  // as a tap on its button does, and with no page over it
  void OnReleasePlus(int kind);      // to the shop's gems (0) or gold (1)
  void HideAllPageGroup();
  void ShowLoading();
  void HideLoading();
  void StartCheckServerState();
  // Through the boot scene, which the lobby leaves at the next frame. What the lobby would still do on its way out, the
  // home popups above all, belongs to a session that is over: it may just have cleared the stored settings.
  static void Restart();
  bool IsLeaving() const { return isLeaving; }
  void ShowTutorial(bool isShow);
  void LeadToFirstCourse();
  bool IsGuiding() const;  // the tutorial's overlay is shown
  void TutorialDone();

  // Messages. The actions run once the message has closed, and neither does when it is closed with its cross.
  void OpenPopupMessage(const std::string& msg, Action cbOk = {}, bool bShowClose = true);
  void OpenPopupMessageYesNo(const std::string& msg, Action cbOk, Action cbNo = {});
  void OpenPopupMessageConfirm(const std::string& msg, Action cbOk, bool bShowClose = true);
  void OpenPopupError(int err, Action cbOk = {});  // sounds "error"
  void OpenPopupPurchased();                       // a purchase that the server has granted, said plainly
  bool ShowIfError(int err);                       // true for an error: `if (hub->ShowIfError(err)) return;`
  bool CheckPrice(int type, int price);            // says so when the gems (1) or the gold (2) fall short
  bool CheckPrice(RewardType type, int price) { return CheckPrice(static_cast<int>(type), price); }
  void OpenPopupGoToShopPopup(RewardType type);
  void ShowToast(const std::string& msg);  // a line that shows for a moment and needs no answer

  // Any popup or page, shown or not: Find<GiftBox>(), Open<CharacterPopup>()->SetInfo(id, deck). A popup that the
  // lobby does not have yet opens nothing, says so in the log and comes back empty: `if (auto p = Open<X>()) ...`.
  template <class Screen>
  Handle<Screen> Find() const {
    return node->GetInChildren<Screen>(true);
  }
  template <class Screen>
  Handle<Screen> Open() {
    const Handle<Screen> screen = Find<Screen>();
    screen ? OpenPopup(screen->node) : WarnOfNoPopup(Components::NameOf(typeid(Screen)));
    return screen;
  }
  Node* Popup(std::string_view name) const;  // null, with a warning, when the lobby has none of that name
  bool OpenPopup(std::string_view name);
  void OpenPopup(Node* myPopup);  // nothing for null
  void CloseOpenedPopup();
  void SetActiveBlackBg(bool bActive);          // counted
  void PlaceBlackBg() { blackBgMoved = true; }  // it lies just behind the topmost popup

  // The openers. Those that return whether they opened have a gate, or a place in the home page's chain.
  void OpenRewardOpen();  // reveals OV::Data::Reward::list
  void OpenRewardNoChestOpen(RewardType itemType);
  void OpenPopupHomeChest(int slotId, int kind, int nowGem);
  bool OpenPopupNotice();
  bool UnlockChestIngB() const;

  void OpenPopupChar(int id, int deck);
  void OpenPopupClub(int id, int deck);
  void OpenPopupBall(int id, int deck);
  void OpenSkinPage(const OV::Data::Character* info);

  void OpenPopupLastLank(bool getBtnB);
  void OpenPopupLastRankingReward();
  void OpenPopupLanguage();
  void OpenPopupChangeThum();
  void OpenPopupChangeNick();
  void OpenPopupRankingUserInfo();
  void OpenPopupLoginReward();
  void OpenPopupLoginRewardSelect(int index);
  void OpenPopupGiftBox(int tab);
  bool OpenPopupAttendance();

  void OpenSpin(int spinKind, Action cb);
  void OpenPopupTourRewardPopup(const OV::Data::TourInfo* info);
  void OpenPopupChampionLastResult();
  bool OpenChampionshipPopup();

  void OpenPopupAdEntrance(ChapterList* chapterList);
  void OpenPopupStaminaPopup();
  void OpenPopupTicketPopup();

  void OpenPopupShopChest(int id);
  void OpenPopupShopGold(int id);
  void OpenMasicChestPopup();
  void OpenFlyingRewardPage();
  void HideFlyingRewardPage();
  bool OpenPopupStarterPack();
  bool OpenPopupStarterPackForce();
  bool OpenPremiumDealPopup();
  bool OpenBattlePassPopup();
  bool OpenLuckyShotPopup();
  bool OpenSkipRewardAdsPopup();
  bool OpenFreeRewardPopup();
  bool OpenSpecialProductPopup1() { return OpenSpecialProductPopup(1); }
  bool OpenSpecialProductPopup2() { return OpenSpecialProductPopup(2); }
  bool OpenSpecialProductPopup3() { return OpenSpecialProductPopup(3); }
  bool OpenSpecialProductPopup4() { return OpenSpecialProductPopup(4); }
  bool OpenSpecialProductPopup5() { return OpenSpecialProductPopup(5); }
  bool OpenSpecialProductPopup6() { return OpenSpecialProductPopup(6); }
  bool OpenSpecialProductPopup7() { return OpenSpecialProductPopup(7); }
  bool OpenSpecialProductPopup(int offer);

  // Effects. `from` is a canvas point, such as a node's Position().
  void AnimationGet(int kind, Vec2 from);  // gems (1) or gold fly to their counter, which then counts
  void AnimationGet(RewardType kind, Vec2 from) { AnimationGet(static_cast<int>(kind), from); }
  void AnimationGet2(const Node* obj, Vec2 from, int num);  // copies of `obj` fly to the bag
  void DestroyGetObj(Node* obj);
  void ClearGetObjList();
  void ShowFxUpgrade();
  void ShowFxSpin();
  void ShowFxSpinSelect();
  static void PlayGetItemEffect(Node* obj);
  static Tween ArrowAnimation(Node* img, bool b);
  static Tween ArrowAnimation2(Node* img, bool b);
  static void SetGauge(Text* textObj, Image* img, int curNum, int totalNum);
  static void SetButtonVisible(Button* btn, bool b, Node* obj = nullptr);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void OnMainBottomPVP();
  void OnMainBottomClan();
  void OnPlayButtonClick();
  void OnMainPageChosen(int page);
  void ScrollShopTo(int section);
  void WatchSeasonEnd();
  void ReadAheadPictures();
  void LeadOnTutorial();
  void OfferTutorialChest();
  Routine CheckServerState();
  bool OpenUnlessDismissed(std::string_view popup, const std::string& dontShowSetting);
  void Fly(const std::function<Node*()>& makeIcon, int count, Vec2 from, Node* target, const char* sound);
  void ShowFx(const Template& effect, float seconds);
  static void WarnOfNoPopup(std::string_view name);

  Handle<TopBar> topUI;
  Handle<MainBottomBar> bottomBar;
  Handle<HomeStage> homeStage;
  Handle<UITutorial> tutorialObj;
  Handle<MessagePopup> messagePopup, gotoshopPopup;
  Handle<ToastUI> toast;
  Handle<Node> pageGroup, popups, panelLoading, effectPanel;
  Handle<Node> toGem, toGold, toBag;
  Template gemIcon, goldIcon, fxUpgrade, fxSpin, fxSpinSelect;

  std::vector<Handle<Node>> aniGetObjList;
  int refCountBlackBg = 0;
  bool blackBgMoved = false;
  bool isSeasonEnd = false;
  bool isLeaving = false;
};
