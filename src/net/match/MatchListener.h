#pragma once
// The events of a real-time match, and whoever applies them: the play scene.

#include "data/Reply.h"
#include "engine/scene/Component.h"

enum class PROTOCOL : int {
  PROTOCOL_MAP_INIT = 0,
  PROTOCOL_GAMEREADY = 1,
  PROTOCOL_BATTLE_SHOT = 2,
  PROTOCOL_BALL_MOVE_END = 3,
  PROTOCOL_TIMEOUT = 4,
  PROTOCOL_STAGEREADY = 5,
  PROTOCOL_SHOOTOUTREADY = 6,
  PROTOCOL_MAGNETICREADY = 7,
  PROTOCOL_BALLONIGNORE = 8,
  PROTOCOL_BALLRUSH = 9,
  PROTOCOL_BALLCHARGE = 10,
  PROTOCOL_WINDAREAREADY = 11,
  PROTOCOL_SURREND = 12,
  PROTOCOL_EMOTICONSEND = 13,
  PROTOCOL_REMOTEREADY = 14,
  PROTOCOL_CHARACTERCHANGE = 15,
  PROTOCOL_RES = 4096,
  PROTOCOL_REQPACKET = 4097,
  PROTOCOL_TESTRETURN = 4098,
};

class MatchListener : public Component {
 public:
  // On the main thread, in the order of sending. The payload is as it arrived: nothing in it has been checked.
  virtual void OnMatchEvent(PROTOCOL type, const OV::Data::Reply& payload) = 0;
  virtual void OnLinkClosed() = 0;  // for good, during the match
};
