#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "play/director/GameManager.h"
#include "play/shot/SlingShotInput.h"
#include "services/Settings.h"
#include "shop/OrvantaAdManager.h"

// The developer's panel over a match, with the day's gold gift that it keeps on this device.
class DevController : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.FIELD(StageNumberLabel)
        .FIELD(GoldLabel)
        .ACTION(ChangeStage)
        .ACTION(StageStart)
        .ACTION(Reset)
        .ACTION(MaxGold);
    fields.ACTION(Interstitial).ACTION(ControllerChange);
  }

 private:
  static constexpr int kMaxGold = 99999;

  void OnStart() override {
    StageNumBer = Settings::GetInt("StageNumber", 1);
    StageNumberLabel->SetText(StageNumBer);
  }

  // The gold that the day's gift and "Max gold" keep on this device, which nothing else shows.
  void OnFrame() override { GoldLabel->SetText(Settings::GetInt("Gold")); }

  void ChangeStage(int by) {
    StageNumBer = std::max(StageNumBer + by, 1);
    StageNumberLabel->SetText(StageNumBer);
  }

  void StageStart() {
    Settings::SetInt("StageNumber", StageNumBer);
    Scenes::Load(0);
  }

  void Reset() {
    Settings::DeleteAll();
    Scenes::Load(0);
  }

  // The panel may outlive its match by a frame, and a scene started on its own has no bridge: those do what they can.
  void MaxGold() {
    Settings::SetInt("Gold", kMaxGold);
    if (GameManager* game = GameManager::Instance) game->CurrentCoinCount = kMaxGold;
  }

  void Interstitial() {
    if (OrvantaAdManager* bridge = OrvantaAdManager::Instance) bridge->ShowInterstitial();
  }

  void ControllerChange(int type) {
    Log::Info("is :{}", type);
    if (GameManager* game = GameManager::Instance; game && game->_ssi) game->_ssi->devControllerType = type;
  }

  int StageNumBer = 1;
  Handle<Text> StageNumberLabel, GoldLabel;
};

// Starts the game as usual, and lays the developer's panel over every match.
class DevPanelHost : public Component {
 public:
  void Describe(Fields& fields) override { fields.FIELD(panel); }

 private:
  void OnStart() override {
    node->KeepAcrossScenes();
    Scenes::Loaded().Connect(this, [this](const std::string& scene) {
      if (scene == "GameScene") panel.Instantiate();
    });
    Scenes::Load(0);
  }

  Template panel;
};

REGISTER_COMPONENT(DevController);
REGISTER_COMPONENT(DevPanelHost);
