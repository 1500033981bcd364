#pragma once
// The match manager: it holds the rival's card and the host role, turns the player's actions into match events, and
// hands the rival's to the play scene. It lives on the network manager's node, from the search to the result.

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/Singleton.h"
#include "net/match/MatchListener.h"
#include "net/match/PvPPlayerData.h"

class PVPManager : public MonoSingleton<PVPManager> {
 public:
  bool IsHost = false;
  PvPPlayerData rivalData;
  std::vector<std::string> bgObject;  // the match's holes, as the host drew them
  Action mapListAction;               // runs when the host's holes have arrived
  Action rivalLostAction;             // runs once
  Handle<MatchListener> listener;

  void Init();  // for a new session
  void SetPvPRivalData(const OV::Data::Reply& battleStart);
  void TutorialDataSet();
  void Receive(PROTOCOL type, const OV::Data::Reply& payload);

  void MapInit(const std::vector<std::string>& holes);  // the host's

  // The events that the play scene sends. A shot carries the state text of each moving platform on the player's side.
  void BattleShot(float angle, float power, bool isSuper, const std::vector<std::string>& platforms = {});
  void BallMoveEnd(bool isClear, bool issuperball, Vec3 pos);
  void TimeOut();
  void StageReady();
  void ShootOutReady(const std::string& data);
  void WindSetting(Vec3 dir, unsigned power);
  void MagneticReady(int type);
  void BallonIgnoreReady();
  void BallRushReady();
  void BallCharge();
  void RemoteReady();
  void PvPSurrend(int playerTotal, int rivalTotal);  // the totals that the surrender ends on, the sender's own first
  void EmoticonSend(int id, int type);
  void CharacterChange(int select);

 private:
  void OnFrame() override;
  void TakeHoles(const OV::Data::Reply& payload);
  void Deliver();

  // The other side may be playing while this one's scene is still loading.
  std::deque<std::pair<PROTOCOL, OV::Data::Reply>> undelivered;
};
