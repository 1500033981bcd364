/*
 * Runs the boot, from the version check to the next scene, as a chain of callbacks. BeginBoot
 * resets what the last session left and asks for the version; ChooseView then shows the account
 * view or, when there is a user key, starts OnLoading. From there SendReq and OnRes work through
 * the preload calls one at a time, while ShowProgressAndLeave watches reqList and allReplied to
 * move the bar and release the next scene. Guest creation and the sign-ins lead back to BeginBoot,
 * so a new account goes through the whole chain. An error in the version check or a preload call
 * stops it at a popup.
 */
#include "shell/boot/LoadingData.h"

#include "data/Account.h"
#include "data/MatchResults.h"
#include "data/Ranking.h"
#include "data/Reply.h"
#include "data/Reward.h"
#include "data/Spin.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/Account.h"
#include "net/api/HttpRequest.h"
#include "net/match/NetworkManager.h"
#include "services/Analytics.h"
#include "services/Links.h"
#include "services/Settings.h"
#include "shell/boot/MaintenancePopup.h"
#include "shell/popup/MessagePopup.h"
#include "shell/popup/PopUpController.h"
#include "shell/signin/SigninSampleScript.h"
#include "shell/signin/SocialSignIn.h"
#include "shop/OrvantaAdManager.h"

REGISTER_COMPONENT(LoadingData);

using OV::Data::Reply;
using OV::Http::HttpRequest;

namespace {

constexpr char kStorePage[] = "market://details?id=com.tandrel.golf";
constexpr int kMaxHandOvers = 5;
constexpr int kMaxGuestAttempts = 5;
constexpr float kGuestRetrySeconds = 0.1f;
// Both ends have eight digits, so a nickname is "Guest" and eight digits, such as Guest10000000.
constexpr int kFirstGuestNumber = 10'000'000, kGuestNumberLimit = 99'999'999;
constexpr int kTipCount = 12;
constexpr float kPreloadShare = 0.5f;  // of the bar; the rest is the next scene's
constexpr float kNearlyFull = 0.9f;
constexpr float kFullBarSeconds = 0.5f;
constexpr std::size_t kDebugLines = 27;
constexpr float kGoogleFailureDelay = 0.1f;  // seconds, after the bridge's own

bool IsServiceOpen() { return HttpRequest::_serviceState == HttpRequest::kServiceOpen; }

}  // namespace

void LoadingData::Describe(Fields& fields) {
  fields.FIELD(loadingslider).FIELD(loadingTip).FIELD(debugText).FIELD(canvasLoading).FIELD(canvasCreateAccount);
  fields.FIELD(btnApple)
      .FIELD(btnGoogle)
      .FIELD(panelLoading)
      .FIELD(msgPopup)
      .FIELD(updatePopup)
      .FIELD(maintenancePopup);
  fields.ACTION(OnCreateGuest).ACTION(OnVersionUpdate).ACTION(OnLoginWithFacebook).ACTION(OnSignInGoogle);
  fields.ACTION(OnSignUpApple);
}

void LoadingData::OnStart() { BeginBoot(); }

void LoadingData::BeginBoot() {
  Tween::KillAll();
  Analytics::Initialize();
  HideLoading();
  // The state does not belong to this scene, so one left by an earlier closure would otherwise
  // still stand when IsServiceOpen is asked.
  HttpRequest::_serviceState = HttpRequest::kServiceOpen;
  LodingLangTable();
  qxUtil::SetAllTextWithLang(node);
  btnApple->SetActive(false);
  loadingTip->SetText("");
  OV::Data::LoginStat::UpdateLoginStat();
  OV::Data::Spin::Reset();
  OV::Data::BattleResult::Reset();
  OV::Data::Reward::list.clear();  // already granted, so the preload brings them with the totals
  CheckVersion([this] { ChooseView(); });
}

void LoadingData::LodingLangTable() {
  qxJsonTable::InitLocalCode();
  qxJsonTable::loadShippedTables();
}

void LoadingData::CheckVersion(Action callback) { AskVersion(std::move(callback), 0); }

// A reply with an address sends the client on to another game server, where the question is put
// again. handOvers starts at 0 and the limit is 5, so five moves are followed and an address in
// the sixth reply ends in an error. Without the limit, two servers naming each other would keep
// the boot going round.
void LoadingData::AskVersion(Action callback, int handOvers) {
  OV::Http::Account::CheckVersion(Guard([this, callback, handOvers](int err, const std::string& data) {
    if (CheckError(err)) return;
    const Reply reply = Reply::Parse(data);
    if (reply.Has("address")) {
      if (handOvers == kMaxHandOvers) return void(CheckError(OV::Http::kNoUsableReply));
      NetworkManager::_addrGameServer = reply.Text("address");
      return AskVersion(callback, handOvers + 1);
    }
    if (reply.Has("arena")) NetworkManager::_addrLeagueServer = reply.Text("arena");
    if (IsServiceOpen()) return callback();
    if (const Reply maintenance = reply["maintenance"]) {
      qxUtil::InitServerTime(maintenance.Text("serverTime"));
      OpenPopupMaintenance(maintenance.Text("timeTo"));
    }
  }));
}

// Codes of zero and below are no error. Callers return at true, since a popup is then up and there
// is no good reply to go on with.
bool LoadingData::CheckError(int err) {
  if (err <= 0) return false;
  if (err == OV::Http::kUpdateRequired) {
    OpenPopupUpdate();
  } else {
    OpenPopupMessage(MessagePopup::ErrorText(err), [] { Scenes::Load(0); });
  }
  return true;
}

void LoadingData::ChooseView() {
  const bool hasAccount = !NetworkManager::_userKey().empty();
  canvasCreateAccount->SetActive(!hasAccount);
  canvasLoading->SetActive(hasAccount);
  if (!hasAccount) return;
  loadingTip->SetText(Localized("Main_Lang", Format("TIP_{0:D2}", Random::Range(1, kTipCount + 1))));
  OnLoading();
}

void LoadingData::OnCreateGuest() {
  // The count starts afresh with each press and not in RequestGuest, which the retries call too.
  guestAttempts = 0;
  RequestGuest();
}

void LoadingData::RequestGuest() {
  ShowLoading();
  ++guestAttempts;
  const std::string nick = Format("Guest{0}", Random::Range(kFirstGuestNumber, kGuestNumberLimit));
  Settings::SetString("NICK", nick);
  OV::Http::Account::Create(nick, Guard([this](int err, const std::string& data) { OnCreate(err, data); }));
}

void LoadingData::OnCreate(int err, const std::string&) {
  if (err <= 0) return BeginBoot();
  // RequestGuest has already counted this attempt, so counts 1 to 4 lead to another try and the
  // fifth failure is shown. Each try draws a new number for the nickname, and the loading panel
  // stays up between them.
  if (guestAttempts < kMaxGuestAttempts) {
    After(kGuestRetrySeconds, [this] { RequestGuest(); });
  } else {
    HideLoading();
    CheckError(err);
  }
}

void LoadingData::OnLoading() {
  OV::Data::MyLastResultInfo::Clear();
  const auto calls = OV::Http::PreloadCalls();
  reqList.assign(calls.begin(), calls.end());
  totalLoadingCount = static_cast<int>(reqList.size());
  allReplied = false;
  receiptsDue = true;
  SendReq();
  Start(ShowProgressAndLeave());
}

void LoadingData::SendReq() {
  if (reqList.empty()) {
    OV::Data::Account::UpdateAccountUnlock();
    // An empty reqList tells only that the last call was sent; this flag tells that its reply is
    // in.
    allReplied = true;
    return;
  }
  const OV::Http::RequestStarter send = reqList.front();
  reqList.pop_front();
  send(Guard(&LoadingData::OnRes));
}

void LoadingData::OnRes(int errorCode, const std::string& data) {
  if (CheckError(errorCode)) return;
  // The flag below is cleared in the same step that reads it. The reply to the receipts comes back
  // to OnRes, finds it false and goes on to SendReq; were it still set, the receipts would be
  // posted again and again.
  if (IsServiceOpen()) {
    // Purchases that the store made but the server never confirmed go in with the new session, before the caches
    // that they change are read. They are not one of the bar's steps.
    if (std::exchange(receiptsDue, false)) return OrvantaAdManager::PostPendingReceipts(Guard(&LoadingData::OnRes));
    return SendReq();
  }
  if (const Reply maintenance = Reply::Parse(data)["maintenance"]) {
    qxUtil::InitTMOffset(maintenance["tmOffset"].Number());
    OpenPopupMaintenance(maintenance.Text("timeTo"));
  }
}

Routine LoadingData::ShowProgressAndLeave() {
  for (bool allSent = false; !allSent;) {
    // Read before the bar is set, so that the empty list is drawn too: with 8 calls and 2 left the
    // bar stands at 0.5 * (1 - 2/8) = 0.375, and with none left at 0.5.
    allSent = reqList.empty();
    loadingslider->fill =
        kPreloadShare * (1 - static_cast<float>(reqList.size()) / static_cast<float>(totalLoadingCount));
    co_await NextFrame();
  }
  const auto load = Scenes::LoadInBackground(OV::Data::Account::tutorial_step == 0 ? "GameScene" : "UI");
  load->allowActivation = false;
  // Both conditions are needed. The bar is 0.5 + 0.5 * progress and so reaches 0.9 at a progress
  // of about 0.8, perhaps before the last reply is in. After a failed call allReplied stays false,
  // which keeps the next scene from starting on half-filled caches.
  while (loadingslider->fill < kNearlyFull || !allReplied) {
    co_await NextFrame();
    loadingslider->fill = kPreloadShare + (1 - kPreloadShare) * load->progress;
  }
  loadingslider->fill = 1;
  co_await Seconds(kFullBarSeconds);
  load->allowActivation = true;
}

void LoadingData::OnVersionUpdate() { Links::Open(kStorePage); }

void LoadingData::OpenPopupMessage(const std::string& msg, Action callback) {
  msgPopup->Open(msg, MessagePopup::kOk, std::move(callback));
}

void LoadingData::OpenPopupMessageYesNo(const std::string& msg, Action cbYes, Action cbNo) {
  msgPopup->Open(msg, MessagePopup::kOkCancel, std::move(cbYes), std::move(cbNo));
}

void LoadingData::OpenPopupUpdate() { PopUpController::Of(updatePopup)->OpenPopup(); }

void LoadingData::OpenPopupMaintenance(const std::string& time) {
  PopUpController::Of(maintenancePopup)->OpenPopup();
  maintenancePopup->SetInfo(time);
}

void LoadingData::ShowLoading() { panelLoading->SetActive(true); }

void LoadingData::HideLoading() { panelLoading->SetActive(false); }

// Keeps the latest 27 messages: the 28th pushes out the first.
void LoadingData::AddDebugText(const std::string& msg) {
  debugTextList.push_back(msg);
  if (debugTextList.size() > kDebugLines) debugTextList.pop_front();
  std::string lines;
  for (const std::string& line : debugTextList) lines += line + '\n';
  debugText->SetPlainText(lines);
}

SocialSignIn::Screen LoadingData::SignInScreen() {
  return {[this] { ShowLoading(); }, [this] { HideLoading(); },
          [this](const std::string& text) { OpenPopupMessage(text); }};
}

void LoadingData::OnLoginWithFacebook() {
  SocialSignIn::FacebookToken(this, SignInScreen(), [this](const std::string& token) {
    fbToken = token;
    CheckSocialId(SignInKind::Facebook, fbToken);
  });
}

void LoadingData::OnSignInGoogle() {
  ShowLoading();
  btnGoogle->Get<SignInSample::SigninSampleScript>()->OnSignIn(Guard(&LoadingData::OnGoogleAuthenticationFinished),
                                                               Guard(&LoadingData::OnGoogleAuthenticationFailed));
}

// Leaves the check to OnFrame, which looks for a token together with a cleared flag. The loading
// panel from OnSignInGoogle stays up until the reply to that check hides it.
void LoadingData::OnGoogleAuthenticationFinished(const SignInSample::GoogleUser& user) {
  googleToken = user.IdToken;
  bCheckGoogleId = false;
}

void LoadingData::OnGoogleAuthenticationFailed() {
  After(kGoogleFailureDelay, [this] {
    HideLoading();
    OpenPopupMessage(SocialSignIn::ErrorText());
  });
}

void LoadingData::OnGooglePlayGameAuthenticationFinished(const std::string& token) {
  googleToken = token;
  bCheckGoogleId = false;
  CheckGoogleId();
}

// The Google answer may come from another thread on a phone, so the check starts from the frame.
void LoadingData::OnFrame() {
  if (!googleToken.empty() && !bCheckGoogleId) {
    // Set before the check begins, so that a token is checked once and not again on each frame
    // while the reply is awaited.
    bCheckGoogleId = true;
    CheckGoogleId();
  }
}

void LoadingData::CheckGoogleId() { CheckSocialId(SignInKind::Google, googleToken); }

void LoadingData::OnSignUpApple() {
  SocialSignIn::AppleToken(this, SignInScreen(), [this](const std::string& token) {
    appleToken = token;
    CheckSocialId(SignInKind::Apple, appleToken);
  });
}

void LoadingData::CheckSocialId(SignInKind kind, const std::string& token) {
  ShowLoading();
  SocialSignIn::Check(kind, token, Guard([this, kind, token](int err, const std::string& data) {
                        OnCheckSocialId(kind, token, err, data);
                      }));
}

void LoadingData::OnCheckSocialId(SignInKind kind, const std::string& token, int err, const std::string& data) {
  HideLoading();
  if (err > 0) return OpenPopupMessage(SocialSignIn::ErrorText());
  // May run from a popup's button, after this method has returned, hence the copies of kind and
  // token.
  const auto handOver = [this, kind, token] {
    ShowLoading();
    SocialSignIn::HandOver(kind, token,
                           Guard([this, kind](int err, const std::string& data) { OnGetSocialId(kind, err, data); }));
  };
  if (!SocialSignIn::HasAccount(data)) return handOver();
  const auto create = [this, kind, token] {
    ShowLoading();
    SocialSignIn::Create(kind, token,
                         Guard([this, kind](int err, const std::string& data) { OnGetSocialId(kind, err, data); }));
  };
  // Cancel does not give up yet: it opens a second question, whose OK creates an account and whose
  // Cancel ends the login with that service.
  OpenPopupMessageYesNo(Localized("Connect_Lang", "ACCOUNT_CONNECT_4"), handOver, [this, kind, create] {
    OpenPopupMessageYesNo(Localized("Connect_Lang", "ACCOUNT_CONNECT_7"), create,
                          [kind] { SocialSignIn::EndLogin(kind); });
  });
}

// The reply's handler has already put the account's keys in place of everything stored.
void LoadingData::OnGetSocialId(SignInKind kind, int err, const std::string& data) {
  HideLoading();
  if (err > 0) return OpenPopupMessage(SocialSignIn::ErrorText());
  Settings::SetInt(SocialSignIn::Flag(kind), 1);
  const bool isNew = Reply::Parse(data)["new_user"].Bool();
  // The boot waits for the OK and then starts from the top, since the caches and the view shown
  // are still those from before this account.
  OpenPopupMessage(Localized("Connect_Lang", isNew ? "ACCOUNT_CONNECT_2" : "ACCOUNT_CONNECT_3"),
                   [this] { BeginBoot(); });
}
