// The spare wrapper for a second ad network: a rewarded ad pays once it has both paid and closed, in either order.
#include "shop/GoogleAds.h"

#include <gtest/gtest.h>

#include <set>

#include "harness/Game.h"

namespace {

// A network that loads at once and reports only what the test tells it to.
struct Network : AdService {
  std::set<AdKind> loaded;
  int shows = 0;

  void Initialize(const std::string&, Action) override {}
  void Load(AdKind kind, const std::string&) override { loaded.insert(kind); }
  bool IsLoaded(AdKind kind) const override { return loaded.contains(kind); }
  void Show(AdKind kind) override {
    loaded.erase(kind);
    ++shows;
  }
  void SetBannerShown(const std::string&, bool) override {}
};

TEST(SpareAds, ARewardedAdPaysOnceWhenItHasPaidAndClosedInEitherOrder) {
  Game game;  // for the frame after a close
  Network network;
  Orvanta::GoogleAds ads(network);
  int paid = 0;
  const auto watch = [&](std::initializer_list<AdEvent> events) {
    ads.callback = [&] { ++paid; };
    ASSERT_TRUE(ads.ShowRewardAd());
    for (const AdEvent event : events) network.reported.Emit(AdKind::Rewarded, event);
    game.Wait(0.1f);
  };

  EXPECT_FALSE(ads.ShowRewardAd()) << "nothing is loaded before the network starts";
  ads.InitGoogleAds();
  watch({AdEvent::RewardEarned, AdEvent::Hidden});
  EXPECT_EQ(paid, 1);
  watch({AdEvent::Hidden, AdEvent::RewardEarned});
  EXPECT_EQ(paid, 2);
  watch({AdEvent::Hidden});  // closed before it paid
  EXPECT_EQ(paid, 2);
  EXPECT_EQ(network.shows, 3);
  EXPECT_TRUE(network.IsLoaded(AdKind::Rewarded)) << "each close loads the next";

  // An interstitial's close runs the callback once, and loads the next.
  ads.callback = [&] { ++paid; };
  ads.ShowInterstitial();
  network.reported.Emit(AdKind::Interstitial, AdEvent::Hidden);
  network.reported.Emit(AdKind::Interstitial, AdEvent::Hidden);
  EXPECT_EQ(paid, 3);
  EXPECT_TRUE(ads.IsLoadedInterstitial());
}

}  // namespace

namespace {

// A rewarded interstitial shows only once a load has answered without an error, and pays nothing.
TEST(SpareAds, ARewardedInterstitialShowsOnlyOnceALoadHasAnsweredWithoutAnError) {
  Game game;
  Network network;
  Orvanta::GoogleAds ads(network);
  int paid = 0;
  ads.callback = [&] { ++paid; };
  ads.InitGoogleAds();
  EXPECT_FALSE(ads.ShowRewardedInterstitialAd()) << "nothing answered yet";
  ads.adLoadCallback(true, "no fill");
  EXPECT_FALSE(ads.ShowRewardedInterstitialAd()) << "an answer with an error holds nothing";
  ads.adLoadCallback(true, "");
  ASSERT_TRUE(ads.ShowRewardedInterstitialAd());
  EXPECT_EQ(network.shows, 1);
  for (const AdEvent event : {AdEvent::Displayed, AdEvent::RewardEarned, AdEvent::Hidden}) {
    network.reported.Emit(AdKind::RewardedInterstitial, event);
  }
  game.Wait(0.1f);
  EXPECT_EQ(paid, 0);
}

}  // namespace
