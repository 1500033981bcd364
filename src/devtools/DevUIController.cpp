/*
 * A developer's screen whose buttons turn the dials of a loadout, which is then saved for a local
 * match or sent to the arena as a card. A button passes the index of its dial, and Turn keeps the
 * value, its range and its label in step. Matching runs through callbacks: the connection is
 * answered first, then the card goes out, and OnRivalFound ends the wait.
 */
#include <climits>

#include "devtools/Loadout.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "net/match/NetworkManager.h"
#include "net/match/PVPManager.h"
#include "services/Settings.h"

// Picks a stage and a loadout, and starts a match with them.
class DevUIController : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.FIELD(labels)
        .FIELD(mathcingPanel)
        .ACTION(Up)
        .ACTION(Down)
        .ACTION(SavemyData)
        .ACTION(StageStart)
        .ACTION(Match);
  }

 private:
  // A pointer to member lets one function turn any dial. Both ends of the range are included.
  struct Dial {
    int Loadout::*value;
    int lowest, highest;
  };
  // The order is shared with `labels` and with the indexes that the buttons pass. The stage ends
  // one short of INT_MAX, so that adding 1 before the clamp cannot overflow.
  static constexpr std::array<Dial, 7> kDials = {{{&Loadout::stage, 0, INT_MAX - 1},
                                                  {&Loadout::character, 0, 11},
                                                  {&Loadout::characterLevel, 1, 7},
                                                  {&Loadout::club, 0, 24},
                                                  {&Loadout::clubLevel, 1, 7},
                                                  {&Loadout::ball, 0, 24},
                                                  {&Loadout::ballLevel, 1, 7}}};

  void OnStart() override {
    loadout.stage = Settings::GetInt("StageNumber", 1);
    // Turning by 0 changes nothing within the range but fills in the label, and pulls a stored
    // stage of -3 up to 0.
    for (int dial = 0; dial < std::ssize(kDials); ++dial) Turn(dial, 0);
  }

  void Turn(int dial, int by) {
    // `at` throws on an index that has no dial, before a value or a label is touched.
    const auto& [member, lowest, highest] = kDials.at(dial);
    int& value = loadout.*member;
    value = std::clamp(value + by, lowest, highest);
    labels[dial]->SetText(value);
  }
  void Up(int dial) { Turn(dial, 1); }
  void Down(int dial) { Turn(dial, -1); }

  void SavemyData() {
    Log::Info("To :{}", loadout.StoredText());
    Settings::SetString("PlayerInfor", loadout.StoredText());
    Settings::SetInt("StageNumber", loadout.stage);
  }

  void StageStart() {
    // Saved before the scene changes, so that the match finds this loadout in the settings.
    SavemyData();
    Scenes::Load("Loading");
  }

  // The spinner turns while the arena seeks a rival, and goes once one is found or the arena cannot be reached.
  void Match() {
    mathcingPanel->SetActive(true);
    SavemyData();
    // Set before connecting, so that it is in place whenever the battle start arrives.
    NetworkManager::Instance()->_callbackOnBattleStart = Guard(&DevUIController::OnRivalFound);
    NetworkManager::Instance()->ConnectServer(Guard(&DevUIController::OnConnectPVPServer));
  }

  void OnRivalFound() {
    NetworkManager::Instance()->_callbackOnBattleStart = nullptr;
    Log::Info("Rival : {}", NetworkManager::Instance()->pvpManager->rivalData.nick);
    mathcingPanel->SetActive(false);
  }

  // The card holds the values shown when the arena answers.
  void OnConnectPVPServer(int errorCode) {
    Log::Info("ErrorCode : {}", errorCode);
    if (errorCode > 0) return mathcingPanel->SetActive(false);
    const std::string card = loadout.MatchCard();
    Log::Info(" OnConnectPVPServer{}", card);
    NetworkManager::Instance()->MatchStart(card);
  }

  Loadout loadout{.character = 0, .club = 0, .ball = 0};
  std::array<Handle<Text>, kDials.size()> labels;
  Handle<Node> mathcingPanel;
};

REGISTER_COMPONENT(DevUIController);
