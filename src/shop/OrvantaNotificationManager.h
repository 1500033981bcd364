#pragma once
// While the game is in the background, tells the player when the chest that is unlocking can be opened.

#include "engine/scene/Fields.h"
#include "foundation/Dates.h"

class OrvantaNotificationManager : public Component {
 public:
  static inline Handle<OrvantaNotificationManager> Instance;

  void AndroidNotification(DateTime firetime);
  void AndroidNotifiCationCancel();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  std::string pushid = "tandrel_box";
};
