#pragma once
// One player's life against the real stand-in, over real sockets: every request builder is called, and the caches are
// checked after each step. The stages build on one another.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "localserver/Server.h"
#include "net/Await.h"

class AccountLife : public testing::Test {
 protected:
  // A good reply, and the call that got it.
  struct Exchange {
    std::function<Outcome()> call;
    std::string reply;
  };

  AccountLife();
  ~AccountLife() override;

  void Live();

  std::vector<Exchange> exchanges;
  std::set<std::string> secrets;  // every account's keys and every session's

 private:
  template <class Builder, class... Args>
  std::string Ok(Builder builder, Args... args) {
    const auto call = [=] { return Await(builder, args...); };
    const Outcome outcome = call();
    if (outcome.code != 0) throw std::runtime_error("code " + std::to_string(outcome.code) + " after " + LastReply());
    exchanges.push_back({call, outcome.text});
    return outcome.text;
  }
  std::string LastReply() const { return exchanges.empty() ? "nothing" : exchanges.back().reply.substr(0, 300); }

  void Boot();
  void RememberSecrets();
  void Give(const char* member, int amount);
  void Buy(const std::string& productId);
  void WinAMatch();

  void Arrive();
  void FinishTheTutorial();
  void WinAndOpenAChest();
  void GoShopping();
  void LevelUpAndArrangeDecks();
  void SpinAndRefill();
  void WatchAds();
  void PlayTheOtherModes();
  void Claim();
  void ReadTheRankings();
  void ComeBackNextSeason();
  void ComeBackDaily();
  void ChangeIdentity();

  std::filesystem::path folder;
  std::optional<LocalServer::Server> server;
  int receipts = 0;
};
