#pragma once
// The accuracy gauge. Its needle sweeps between 0 and 1, and the zone in which it is stopped sets the size of the
// shot's angle error.

#include "engine/scene/Component.h"

class Text;

class AccuracyController : public Component {
 public:
  enum class AccZone { Perfect, Nice, Good, Bad, Worst, Wrong };

  static inline Handle<AccuracyController> instance;

  float time = 1;       // seconds from one end to the other
  float Accvalue = 0;   // the needle
  bool isShow = false;  // it is moving
  AccZone CurrentZone = AccZone::Perfect;

  void Describe(Fields& fields) override;

  void ShowGuage();
  void StopGuage();
  void HideGuage();
  void ShowMediation();
  void SetTime(float seconds) { time = seconds; }
  AccZone GetZone() const { return ZoneAt(Accvalue); }

  static AccZone ZoneAt(float needle);
  static const char* NameOf(AccZone zone);

 protected:
  void OnCreate() override;
  void OnFixedStep() override;

 private:
  Handle<Node> AccGuageObj, arrowObj, MediationarrowObj, tapFX, perfectFX, acclabelObj;
  Handle<Text> complimentText;
  float durationTime = 0;
  bool isMoveDirection = false;  // falling
};
