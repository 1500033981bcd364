/*
 * Loads the play scene in the background and decides when it may take over. Load fills the bar,
 * then either goes on alone or waits in MeetRival, while ReportLoadingDone keeps telling the
 * server that this side is ready. OnFrame watches over the wait and ends it through Abandon, which
 * shares bLostOpponent with Load so that an abandoned match never activates the scene.
 */
#include "shell/loader/Loading.h"

#include "data/Chapter.h"
#include "engine/ui/Image.h"
#include "foundation/qxJsonTable.h"
#include "net/match/NetworkManager.h"
#include "net/match/PVPManager.h"
#include "play/director/StageTables.h"
#include "services/Settings.h"
#include "shell/popup/MessagePopup.h"

REGISTER_COMPONENT(Loading);

namespace {

// Values of the stored setting "GameType"; those above are played alone.
constexpr int kAgainstComputer = 0, kRealTime = 1;

constexpr float kReportInterval = 5;  // seconds
// The first report goes out at once, so the sixth, which ends the wait, comes about 25 seconds
// after it.
constexpr int kMostReports = 6;
constexpr float kFullBarSeconds = 0.1f;

}  // namespace

void Loading::Describe(Fields& fields) { fields.FIELD(loadingslider).FIELD(msgPopup); }

void Loading::OnStart() { Start(Load()); }

Routine Loading::Load() {
  const bool isStadium = Settings::GetInt("GameType") <= kRealTime;
  scene = Scenes::LoadInBackground("GameScene");
  // Set before the wait, or the scene could replace this one as soon as it was loaded. The loop
  // therefore waits for kReady and not for the scene to start.
  scene->allowActivation = false;
  while (scene->progress < SceneLoad::kReady) {
    loadingslider->fill = scene->progress;
    co_await NextFrame();
  }
  loadingslider->fill = 1;

  if (!isStadium) {
    co_await Seconds(kFullBarSeconds);
  } else if (NetworkManager::IsMatchStart() && !NetworkManager::IsAIBattle()) {
    co_await MeetRival();
  } else {
    // Without a started match against a real rival, the stored type falls back to the computer.
    Settings::SetInt("GameType", kAgainstComputer);
  }
  // MeetRival also returns here after it has abandoned the match; the scene then stays held back
  // behind the message.
  scene->allowActivation = !bLostOpponent;
}

Routine Loading::MeetRival() {
  const Handle<PVPManager> link = PVPManager::Instance();
  // Hooked up before the first report goes out, so that a list which arrives early is remembered
  // in the flag.
  link->mapListAction = Guard(&Loading::OnMapListComplete);
  Start(ReportLoadingDone());
  // The host waits for the loading to be complete and then draws the holes; the other side waits
  // until the list has reached it.
  if (link->IsHost) {
    co_await Until(NetworkManager::IsLoadingComplete);
    if (!SendHoles()) co_return Abandon();
  } else {
    co_await Until([this] { return IsPvPMapListComplete; });
  }
  Settings::SetInt("GameType", kRealTime);
}

Routine Loading::ReportLoadingDone() {
  while (!scene->allowActivation) {
    ++countSendLoadingDone;
    NetworkManager::Instance()->LoadingDone();
    co_await Seconds(kReportInterval);
  }
}

// Takes the current chapter, or the stored stage number if there is none. False means that no
// table could be loaded and nothing was sent.
bool Loading::SendHoles() {
  const OV::Data::ChapterInfo* stadium = OV::Data::Chapter::currentChapter;
  const auto table = StageNameData::Load(stadium ? stadium->chapter : Settings::GetInt("StageNumber"));
  if (!table) return false;
  const Handle<PVPManager> link = PVPManager::Instance();
  link->bgObject = table->DrawHoles();
  link->MapInit(link->bgObject);
  return true;
}

void Loading::OnFrame() {
  // Without this the message would be opened again in every frame after the loss.
  if (bLostOpponent) return;
  const Handle<NetworkManager> network = NetworkManager::Instance();
  if ((network && network->_bLostOpponent) || countSendLoadingDone >= kMostReports) {
    // The routines stop first, so that Load can't still activate the scene and no more reports go
    // out once the server is disconnected.
    StopAllRoutines();
    Abandon();
  }
}

void Loading::Abandon() {
  bLostOpponent = true;
  NetworkManager::Instance()->DisconnectServer();
  Settings::SetInt("GameType", kAgainstComputer);
  msgPopup->Open(Localized("Ingame_Lang", "DISCONNECT"), MessagePopup::kOk, [] { Scenes::Load("UI"); });
}
