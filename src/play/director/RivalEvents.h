#pragma once
// Applies a remote rival's events to the match. Each is checked against our own tables and the state of the hole
// first; one that does not fit is dropped and logged. A match that waits in vain for one is abandoned.

#include <deque>

#include "net/match/MatchListener.h"

class RivalEvents : public MatchListener {
 public:
  void OnMatchEvent(PROTOCOL type, const OV::Data::Reply& payload) override;
  void OnLinkClosed() override;

 private:
  void OnFrame() override;
  void ApplyWaiting();
  bool Apply(PROTOCOL type, const OV::Data::Reply& payload);
  bool ReplayShot(const OV::Data::Reply& payload);
  bool EndShot(const OV::Data::Reply& payload);

  // After a stall, events come in a burst. Those behind a shot wait until its swing has launched the ball and counted
  // the stroke, as it had on the rival's side.
  std::deque<std::pair<PROTOCOL, OV::Data::Reply>> waiting;
  float secondsBetweenHoles = 0;
};
