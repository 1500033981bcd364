// The bridge to the store and the ad network, in the real lobby against the real server, with the test store and the
// test ads answered by tapping their sheets as a player would.
#include <gmock/gmock.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "foundation/LocalizationController.h"
#include "foundation/qxJsonTable.h"
#include "harness/Lobby.h"
#include "net/api/HttpRequest.h"
#include "net/api/Shop.h"
#include "net/match/NetworkManager.h"
#include "services/RecordFile.h"
#include "services/Settings.h"
#include "services/ads/TestAds.h"
#include "services/store/TestStore.h"
#include "shell/hub/MainUIManager.h"
#include "shop/OrvantaAdManager.h"
#include "shop/entry/RewardedAd.h"

namespace {

namespace fs = std::filesystem;
using Trouble = OV::Http::HttpRequest::Trouble;

// Packs are numbered from 1 and the array from 0, so golf_gem_1 is gemPacks[0]. The last argument
// of parse allows comments in the file, and broken JSON throws.
int GemsInPack(int pack) {
  const auto shop = nlohmann::json::parse(*Assets::ReadText("Economy/shop.json"), nullptr, true, true);
  return shop["gemPacks"][pack - 1]["num"];
}

// A seller, as the shop's screens are: the receipt goes to the server, and the answer is noted.
struct Seller {
  // One entry for each time the store hands over a receipt, kept apart from the server's answers,
  // so a test can see which of the two went missing or came twice.
  std::vector<std::string> receipts;
  std::vector<int> answers;

  // Both callbacks hold this seller by pointer, so it has to live until the purchase is answered.
  void Buy(const std::string& productId) {
    OrvantaAdManager::Instance->BuyProductID(productId, [this](const std::string& receipt) {
      receipts.push_back(receipt);
      OV::Http::Shop::PurchaseProduct(receipt, [this](int code, const std::string&) { answers.push_back(code); });
    });
  }
};

// Gives each test a profile folder that outlasts the game object, so that a game can be closed and
// started again as the same player.
class Store : public testing::Test {
 protected:
  void TearDown() override {
    // The trouble hook is static; left set, it would spoil the requests of the next test.
    OV::Http::HttpRequest::trouble = nullptr;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Replaces a game that is still running. The folder stays the same, so whatever the last game
  // saved is there again.
  Game& Start() {
    game.emplace(Game::Options{.profileFolder = folder});
    return *game;
  }
  bool LobbyWaits() { return game->Find("PanelLoading") != nullptr; }
  int Gems() const { return game->Player()["gems"]; }
  // The store's ledger has one record for each payment that has not been confirmed, so its length
  // is the number still owed.
  std::size_t PendingPurchases() const { return RecordFile::Read(TestStore::ledgerFile).size(); }

  // The process id keeps test runs side by side out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / ("tandrel-store-" + std::to_string(getpid()));
  std::optional<Game> game;
};

// The game is closed between the store's payment and the server's answer, however the answer went astray.
TEST_F(Store, APaymentLeftUnconfirmedIsGrantedExactlyOnceAfterARestart) {
  // The client gets code 100 whether the request or only the reply was lost, so it cannot know if
  // the gems were granted. That is why the receipt has to be sent again and the server must not
  // pay twice.
  const struct {
    const char* what;
    Trouble trouble;
    bool expiredSession;
    int code;
  } cases[] = {
      {"the request never arrived", {.losesRequest = true}, false, 100},
      {"the server granted it, but its answer was lost", {.losesReply = true}, false, 100},
      {"the session had run out", {}, true, 102},
  };
  for (const auto& [what, trouble, expiredSession, code] : cases) {
    SCOPED_TRACE(what);
    Lobby::EnterAsRegular(Start());
    const int gems = Gems();
    Seller seller;
    seller.Buy("golf_gem_1");
    // Spoiled before the sheet is paid, so the request that carries the receipt is the one refused
    // with 102.
    if (expiredSession) NetworkManager::_sessionKey = "expired";
    OV::Http::HttpRequest::trouble = [trouble] { return trouble; };
    game->Tap("TestStoreSheet/Buy");
    game->WaitUntil([&] { return !seller.answers.empty(); }, "the answer");
    EXPECT_THAT(seller.answers, testing::ElementsAre(code));
    // An answer other than success must leave the payment in the ledger, or the restart would have
    // nothing to send.
    EXPECT_EQ(PendingPurchases(), 1);
    OV::Http::HttpRequest::trouble = nullptr;
    game.reset();

    // Enters as the player already in the folder instead of preparing a new one; the login sends
    // the pending receipt.
    Lobby::Enter(Start());
    // One pack in total, also where the server had granted it before its reply was lost.
    EXPECT_EQ(Gems() - gems, GemsInPack(1));
    EXPECT_EQ(OV::Data::Account::gem, Gems());
    EXPECT_EQ(PendingPurchases(), 0);
    // A second login shows that the receipt is settled and pays nothing more.
    game->BootInto("UI");
    EXPECT_EQ(Gems() - gems, GemsInPack(1));
    game.reset();
    // Clears the profile, so the next case does not inherit this player's purchases.
    fs::remove_all(folder);
  }
}

TEST_F(Store, ASellerHearsOfItsOwnProductOnceAndATryAfterALostAnswerCostsNothing) {
  Lobby::EnterAsRegular(Start());
  const int gems = Gems();
  Seller first, second, again;
  OV::Http::HttpRequest::trouble = [] { return Trouble{.losesRequest = true}; };
  first.Buy("golf_gem_1");
  game->Tap("TestStoreSheet/Buy");
  game->WaitUntil([&] { return !first.answers.empty(); }, "the lost answer");
  OV::Http::HttpRequest::trouble = nullptr;

  // The first payment is still pending here. Its seller must not receive the second product's
  // receipt.
  second.Buy("golf_gem_2");
  game->Tap("TestStoreSheet/Buy");
  game->WaitUntil([&] { return !second.answers.empty(); }, "the second answer");
  EXPECT_EQ(first.receipts.size(), 1);
  EXPECT_THAT(second.answers, testing::ElementsAre(0));
  EXPECT_THAT(second.receipts.at(0), testing::HasSubstr("golf_gem_2"));

  // The first is still paid for, so no sheet asks for money again.
  again.Buy("golf_gem_1");
  // The pending receipt is handed to the new seller at once, without a new payment.
  EXPECT_FALSE(game->Sees("TestStoreSheet"));
  game->WaitUntil([&] { return !again.answers.empty(); }, "the repeated answer");
  // The same receipt means the same transaction, so the server can tell that this is not a second
  // purchase.
  EXPECT_EQ(again.receipts, first.receipts);
  EXPECT_THAT(again.answers, testing::ElementsAre(0));
  EXPECT_EQ(first.receipts.size(), 1);
  EXPECT_EQ(Gems() - gems, GemsInPack(1) + GemsInPack(2));
  EXPECT_EQ(PendingPurchases(), 0);

  // A purchase that nobody waits for any more is kept for the next login.
  Seller overtaken, overtaking;
  overtaken.Buy("golf_gem_3");
  overtaking.Buy("golf_gem_4");
  // One payment and two requests: neither seller is given a receipt, the loading panel goes down,
  // and the payment stays in the ledger.
  game->Tap("TestStoreSheet/Buy");
  EXPECT_THAT(overtaken.receipts, testing::IsEmpty());
  EXPECT_THAT(overtaking.receipts, testing::IsEmpty());
  EXPECT_FALSE(LobbyWaits());
  EXPECT_EQ(PendingPurchases(), 1);
}

TEST_F(Store, AReceiptRefusedForGoodIsDroppedAndALuckyShotPostedLaterIsATicket) {
  // Signs up without entering the lobby yet, so the ledger below is in place before the login
  // reads it.
  Lobby::SignUpRegular(Start());
  // Each record holds a receipt and its product id. Nobody is waiting for either, so the login
  // itself has to deliver the lucky shot, as a ticket, and drop the other.
  RecordFile::Write(TestStore::ledgerFile,
                    {{R"({"productId": "golf_luckyshot", "transactionId": "late-1"})", "golf_luckyshot"},
                     {R"({"productId": "golf_gem_1"})", "golf_gem_1"}});
  Lobby::Enter(*game);
  EXPECT_EQ(game->Player()["luckyShot"]["tickets"], 1);
  EXPECT_EQ(OV::Data::Account::luckyshotTicket, 1);
  EXPECT_EQ(PendingPurchases(), 0);  // the second has no transaction, which the server never accepts
}

TEST_F(Store, WhatIsNotBoughtTakesTheLoadingPanelDownAndCallsNobody) {
  Lobby::EnterAsRegular(Start());
  Seller seller;
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  // Put up by hand, as a shop screen would before buying, so that there is a panel for the failed
  // purchase to take down.
  hub->ShowLoading();
  OrvantaAdManager::Instance->BuyProductID("golf_gem_7", {});  // a pack that the store does not sell
  EXPECT_FALSE(LobbyWaits());
  EXPECT_FALSE(game->Sees("TestStoreSheet"));

  std::vector<std::string> told;
  OrvantaAdManager::Instance->inAppFail = [&told](const std::string& why) { told.push_back(why); };
  // The first two are store modes that refuse after Buy is tapped. The empty one is the normal
  // mode, where the player taps Cancel on the sheet.
  for (const char* refusal : {"cancel", "decline", ""}) {
    Settings::SetString(TestStore::kModeSetting, refusal);
    seller.Buy("golf_gem_3");
    if (game->Sees("TestStoreSheet")) game->Tap(*refusal ? "TestStoreSheet/Buy" : "TestStoreSheet/Cancel");
    game->Wait(0.2f);
    EXPECT_FALSE(LobbyWaits()) << refusal;
  }
  // Each refusal is told in the player's words: a declined payment never shows the store's reason code.
  EXPECT_THAT(told,
              testing::ElementsAre(Localized("Common_Lang", "CANCEL_IT"), LocalizationController::localData().AdsCancel,
                                   Localized("Common_Lang", "CANCEL_IT")));
  EXPECT_THAT(seller.receipts, testing::IsEmpty());
  EXPECT_EQ(PendingPurchases(), 0);
}

TEST_F(Store, AStoreThatNeverStartedSellsNothingAndShowsNoPanel) {
  Start();
  // Set after the start, when the profile is open, and before the lobby, so the store is offline
  // from its first attempt.
  Settings::SetString(TestStore::kModeSetting, "offline");
  Lobby::EnterAsRegular(*game);
  Seller seller;
  seller.Buy("golf_gem_1");
  EXPECT_FALSE(LobbyWaits());
  EXPECT_FALSE(game->Sees("TestStoreSheet"));
  EXPECT_EQ(OrvantaAdManager::Instance->GetProduct("golf_gem_1"), nullptr);
}

class Ads : public Store {
 protected:
  // The ad mode is set before the lobby is entered, so the first loads already follow it. An empty
  // mode is a network that works.
  void Enter(const char* mode = "", const Game::PlayerEdit& edit = {}) {
    Start();
    Settings::SetString(TestAds::kModeSetting, mode);
    Lobby::EnterAsRegular(*game, edit);
    bridge = OrvantaAdManager::Instance;
    // Counts ads that were skipped as well as ads that could not be shown; both come through this
    // one event.
    bridge->RewardedAdFailEvent = [this](const std::string&) { ++closedOrFailed; };
  }
  // Goes the way the shop's entries do, with the message for a failed ad, and not straight to the
  // bridge.
  void Watch() {
    WatchAdFor([this] { ++rewards; });
  }
  static bool MusicPlays() { return !Audio::Music().empty(); }

  Handle<OrvantaAdManager> bridge;
  int rewards = 0, closedOrFailed = 0;
};

TEST_F(Ads, AWatchedAdPaysOnceAndASkippedOneBringsTheMusicBack) {
  Enter();
  ASSERT_TRUE(MusicPlays());
  Watch();
  EXPECT_FALSE(MusicPlays());
  game->Tap("TestAdSheet/Skip");
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closedOrFailed, 1);
  EXPECT_TRUE(MusicPlays());
  EXPECT_FALSE(LobbyWaits());

  // The skipped ad's reward must be forgotten by now; if it were still held, this ad would pay
  // two.
  Watch();
  game->Tap("TestAdSheet/Watch");
  game->WaitUntil([&] { return !game->Sees("TestAdSheet"); }, "the end of the ad");
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(MusicPlays());

  // An interstitial's close runs its own callback, and no reward that went before.
  int closes = 0;
  ASSERT_TRUE(bridge->ShowInterstitial([&] { ++closes; }));
  game->WaitUntil([&] { return !game->Sees("TestAdSheet"); }, "the end of the interstitial");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(rewards, 1);

  // Premium turns interstitials away: the call returns false, shows no sheet and drops its
  // callback.
  bridge->BuyPremiumSuccess();
  EXPECT_FALSE(bridge->ShowInterstitial([&] { ++closes; }));
  EXPECT_FALSE(game->Sees("TestAdSheet"));

  // The boot scene brings a bridge of its own each time, which gives way to the first.
  game->BootInto("UI");
  EXPECT_EQ(OrvantaAdManager::Instance.Get(), bridge.Get());
  EXPECT_TRUE(bridge->IsPremium());
  // Stored in the settings too, so that premium does not depend on the bridge object alone.
  EXPECT_EQ(Settings::GetInt(OrvantaAdManager::PremiumId), 1);
}

TEST_F(Ads, AnAdThatCannotBeShownSaysSoAndNeverPaysLater) {
  // In this mode an ad loads but fails when shown, so the bridge reports it ready and the failure
  // comes only after Watch.
  Enter("fail");
  ASSERT_TRUE(bridge->IsRewardedAdReady());
  Watch();
  EXPECT_EQ(game->TextOf("MessagePopup/Message"), Localized("Error_Lang", "NO_RESPOND_AD_1"));
  EXPECT_EQ(closedOrFailed, 1);
  EXPECT_TRUE(MusicPlays());
  EXPECT_FALSE(LobbyWaits());
  EXPECT_FALSE(bridge->ShowInterstitial([] { ADD_FAILURE() << "an interstitial that was never shown closed"; }));

  Settings::SetString(TestAds::kModeSetting, "");
  game->Wait(1);
  // The failed ad left a reward unpaid. Closing the next ad must not pay it, so rewards stays 0.
  ASSERT_TRUE(bridge->ShowInterstitial());
  game->WaitUntil([&] { return !game->Sees("TestAdSheet"); }, "the end of the interstitial");
  EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, FailedLoadsAreTriedAgainAfterDoublingWaitsUpToAMinute) {
  Enter("none");
  EXPECT_FALSE(bridge->IsRewardedAdReady());
  Settings::SetString(TestAds::kModeSetting, "");
  // The waits between loads reach 64 s at most, so 65 s is enough for another try wherever the
  // wait stood.
  game->Wait(65);
  ASSERT_TRUE(bridge->IsRewardedAdReady());

  // A load that works starts the waits again from the shortest.
  std::vector<Clock::TimePoint> failures;
  bridge->node->Get<TestAds>()->reported.Connect([&](AdKind kind, AdEvent event) {
    // Filters by kind, because failures of other kinds of ad would mix into the list and break up
    // the waits.
    if (kind == AdKind::Interstitial && event == AdEvent::LoadFailed) failures.push_back(Clock::Now());
  });
  // Showing the ad uses up the loaded one. The mode changes right after, so the load that follows
  // the close is the first to fail.
  ASSERT_TRUE(bridge->ShowInterstitial());
  Settings::SetString(TestAds::kModeSetting, "none");
  // The waits add up to 190 s. The 10 s more cover the ad itself and stop short of another 64 s
  // wait, so there are eight failures and seven gaps.
  game->Wait(2 + 4 + 8 + 16 + 32 + 64 + 64 + 10);
  std::vector<long> waits;
  for (std::size_t i = 1; i < failures.size(); ++i) {
    // Rounded to whole seconds, because a retry can run only on a frame and so comes a little
    // late.
    waits.push_back(std::lround(std::chrono::duration<double>(failures[i] - failures[i - 1]).count()));
  }
  EXPECT_THAT(waits, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

TEST_F(Ads, APlayerWhoMaySkipAdsIsPaidAtOnceThoughNoAdHasLoaded) {
  Enter("none", [](nlohmann::json& player) { player["owns"].push_back("golf_skiprewardads"); });
  // Called on the bridge directly. The reward runs inside the call, which is why it is counted
  // before any time passes.
  EXPECT_TRUE(bridge->ShowRewardedAd([this] { ++rewards; }));
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(bridge->IsRewardedAdReady());
  EXPECT_FALSE(game->Sees("TestAdSheet"));

  // The reward is not kept for the close of the next ad.
  Settings::SetString(TestAds::kModeSetting, "");
  // Lets the failed loads be tried again, so that there is an interstitial whose close could
  // wrongly repeat the reward.
  game->Wait(65);
  ASSERT_TRUE(bridge->ShowInterstitial());
  game->WaitUntil([&] { return !game->Sees("TestAdSheet"); }, "the end of the interstitial");
  EXPECT_EQ(rewards, 1);
}

}  // namespace
