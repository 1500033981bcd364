#pragma once
// The scene between the lobby and the match. It loads the play scene, and for a real-time match holds it back until
// both sides are ready and the host has named the holes. A rival who is lost or stays silent ends the wait.

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

class Image;
class MessagePopup;
class Text;

class Loading : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  Routine Load();
  Routine MeetRival();
  Routine ReportLoadingDone();
  bool SendHoles();
  void OnMapListComplete() { IsPvPMapListComplete = true; }
  void Abandon();

  Handle<Image> loadingslider;
  Handle<Text> loadingTip;
  Handle<MessagePopup> msgPopup;

  std::shared_ptr<SceneLoad> scene;
  int countSendLoadingDone = 0;
  bool IsPvPMapListComplete = false;
  bool bLostOpponent = false;  // the message has been shown
};
