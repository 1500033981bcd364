/*
 * Exercises the server's calls from a test scene. OnStart checks the version, OnVersion picks the
 * first call, and Send walks the table, each answer starting the next call so that the walk has
 * one under way at a time. A failed version check keeps the walk from starting. The arena buttons
 * work apart from it.
 */
#include "data/Items.h"
#include "data/Reply.h"
#include "devtools/Loadout.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "net/api/Account.h"
#include "net/api/AdReward.h"
#include "net/api/Box.h"
#include "net/api/DailyMission.h"
#include "net/api/GiftBox.h"
#include "net/api/Items.h"
#include "net/api/MailBox.h"
#include "net/api/Preload.h"
#include "net/api/Ranking.h"
#include "net/api/Shop.h"
#include "net/match/NetworkManager.h"
#include "services/Settings.h"

namespace {

using namespace OV::Http;

// The random number makes it unlikely that two test accounts share a nick.
void CreateAccount(HttpResponseCallback callback) {
  const std::string nick = Format("Player{0}", Random::Range(10000, 99999));
  Settings::SetString("NICK", nick);
  Account::Create(nick, std::move(callback));
}

// Takes the size of the list as the highest id, so it relies on ids that run from 1 without gaps,
// and belongs after the call that fetches the characters.
void ChooseAnyCharacter(HttpResponseCallback callback) {
  Character::setItem(Random::Range(1, static_cast<int>(OV::Data::CharacterList::list.size())), std::move(callback));
}

// The order counts: OnVersion starts at index 0 or 1, so creating the account and logging in must
// stay the first two, and the calls after them come once the login has been answered.
constexpr RequestStarter kCalls[] = {CreateAccount,
                                     Account::Login,
                                     Account::GetInfo,
                                     Character::getList,
                                     GolfClub::getList,
                                     GolfBall::getList,
                                     ChooseAnyCharacter,
                                     Shop::GetShopInfo,
                                     Box::GetBoxInfo,
                                     DailyMission::GetDailyMission,
                                     AdReward::GetInfo,
                                     Ranking::GetLeagueRankingTop,
                                     Ranking::GetLocalRankingTop,
                                     Ranking::GetWorldRankingTop,
                                     Ranking::GetLeague1stRewardInfo,
                                     GiftBox::GetGiftList,
                                     MailBox::GetMailBox};

}  // namespace

// Runs the login and the list calls one after the other, whatever they answer, and can ask the arena for a match.
class TestManager : public Component {
 public:
  void Describe(Fields& fields) override { fields.FIELD(progress).ACTION(Connect).ACTION(Disconnect).ACTION(ToLobby); }

 private:
  void OnStart() override { Account::CheckVersion(Guard(&TestManager::OnVersion)); }

  void OnVersion(int errorCode, const std::string& data) {
    if (errorCode > 0) return progress->SetText(Format("Version check: {0}", errorCode));
    // The arena's address is replaced if the reply names one; otherwise the address already set
    // stays.
    if (const Reply reply = Reply::Parse(data); reply.Has("arena"))
      NetworkManager::_addrLeagueServer = reply.Text("arena");
    // Without a user key the walk starts by creating an account. With one it skips that and starts
    // at the login.
    Send(NetworkManager::_userKey().empty() ? 0 : 1);
  }

  void Send(std::size_t call) {
    progress->SetText(Format("{0} / {1}", call, std::size(kCalls)));
    // The index one past the last call ends the chain, after the label has shown "17 / 17".
    if (call < std::size(kCalls)) kCalls[call](Guard([this, call](int, const std::string&) { Send(call + 1); }));
  }

  void Connect() {
    NetworkManager::Instance()->ConnectServer(Guard([](int errorCode) {
      // An error code above 0 means that there is no connection to send a card over. The card is a
      // default loadout, with every value 1.
      if (errorCode <= 0) NetworkManager::Instance()->MatchStart(Loadout().MatchCard());
    }));
  }
  void Disconnect() { NetworkManager::Instance()->DisconnectServer(); }
  void ToLobby() { Scenes::Load("UI"); }

  Handle<Text> progress;
};

REGISTER_COMPONENT(TestManager);
