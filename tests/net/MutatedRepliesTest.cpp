/*
 * Feeds the client thousands of damaged replies and checks that it neither fails nor logs an
 * error. Each round takes one of the fixture's exchanges, lets Mutate damage its reply up to six
 * times, hands the result to the scripted server and repeats the call. ReadEverything then reads
 * the caches that the handlers filled. Nothing here resets those caches between rounds, so damage
 * from one reply can meet the next.
 */
#include <random>

#include "data/Account.h"
#include "data/Box.h"
#include "data/DailyMission.h"
#include "data/Deck.h"
#include "data/GiftBox.h"
#include "data/Items.h"
#include "data/MatchResults.h"
#include "data/RankingUserInfo.h"
#include "data/Shop.h"
#include "data/Spin.h"
#include "engine/core/Log.h"
#include "net/AccountLife.h"
#include "net/ScriptedServer.h"

namespace {

using Json = nlohmann::json;
using namespace OV::Data;

const Json kOddValues = Json::parse(R"([null, true, false, 0, -1, 5, 999, 2147483647, -2147483648, 18446744073709551615,
    1e308, 0.5, "", "null", "{0}%s\u0000", "0001-01-01 00:00:00", "9999-12-31 23:59:59", "2030-13-45 99:99:99",
    [], {}, [[]], [null], [{}], {"info":{}}])");

// Walks down at random, and damages the value where it stops.
void Mutate(Json& json, std::mt19937& random) {
  // A scalar or an empty container has no child to go down to, and its size of 0 would break the
  // modulo below. The 1 in 12 chance also lets whole objects, even the root, be replaced.
  if (!json.is_structured() || json.empty() || random() % 12 == 0) {
    json = kOddValues[random() % kOddValues.size()];
    return;
  }
  const auto child = std::next(json.begin(), random() % json.size());
  if (random() % 10 == 0) {
    // An array loses its tail, an object just one key: [1,2,3] stopped at the 2 becomes [1].
    json.erase(child, json.is_array() ? json.end() : std::next(child));
  } else {
    Mutate(*child, random);
  }
}

// What the screens work out from the caches.
void ReadEverything() {
  Account::UpdateAccountUnlock();
  GiftBox::IncreaseCount();
  DailyMission::IncreaseCounter(DailyMissionType::PlayGame);
  std::ignore = std::tuple(Account::Stamina(), Account::TicketPVP(), Account::totalFirstPlace(),
                           RankingUserInfo::totalFirstPlace(), Shop::CheckNewDailySpecial(), TourResult::recordHole());
  for (const Item* item :
       std::initializer_list<Item*>{CharacterList::GetCurrent(), GolfClubList::GetCurrent(), Deck::GetGolfBall(4)}) {
    if (item) std::ignore = std::pair(item->name(), item->DeckId());
  }
  // at() throws when a reply left the index outside its list, which fails the test. An empty list
  // has no valid index, so it is passed over.
  if (!Spin::freeSpinList.empty()) std::ignore = Spin::freeSpinList.at(Spin::freeSpinIndex);
  if (!Spin::gemSpinList.empty()) std::ignore = Spin::gemSpinList.at(Spin::gemSpinIndex);
}

// It has the most to say under the sanitizers.
TEST_F(AccountLife, NoDamagedReplyBreaksTheClient) {
  constexpr int kReplies = 10'000;
  Live();
  Log::SetLevel(Log::Level::Error);
  ScriptedServer impostor;
  // A fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int count = 0; count < kReplies; ++count) {
    const Exchange& exchange = exchanges[count % exchanges.size()];
    Json reply = Json::parse(exchange.reply);
    for (int changes = 1 + random() % 6; changes > 0; --changes) Mutate(reply, random);
    impostor.Answer(reply.dump());

    const int code = exchange.call().code;
    ASSERT_TRUE(code == 0 || code == OV::Http::kNoUsableReply) << code << " for " << reply;
    ReadEverything();
    ASSERT_EQ(Log::TakeErrors(), std::vector<std::string>()) << reply;
  }
}

}  // namespace
