#include "screens/tours/TourList.h"

#include "data/Account.h"
#include "data/Lists.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/GameSoundController.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/Account.h"
#include "net/api/Tour.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"
#include "shell/tutorial/UITutorial.h"

REGISTER_COMPONENT(TourList);

namespace Data = OV::Data;

namespace {

constexpr int kTourGameType = 3;
constexpr float kLeaveDelay = 0.3f;  // seconds in which the stamina is seen to drop

Handle<MainUIManager> Hub() { return MainUIManager::Instance(); }

}  // namespace

void TourList::Describe(Fields& fields) {
  CourseCard::Describe(fields);
  fields.FIELD(txtBestHole).FIELD(txtBestBall).FIELD(txtRewardCount).FIELD(txtStamina);
  fields.ACTION(OnPlayRelease).ACTION(OnOpenAddRewardPopup);
}

void TourList::SetInfo(const Data::TourInfo& info) {
  tourInfo = info;
  if (info.isUnlocked) {
    ShowOpen(info.power, info.accuracy);
    txtBestHole->SetText(Format("{0} / {1}", info.bestHole, info.hole));
    txtBestBall->SetText(info.bestBall);
    txtRewardCount->SetText(Format("{0} / {1}", info.rewardChestCount, info.AddRewardTotalCount()));
    txtStamina->SetText(Format("X {0}", info.stamina));
  } else {
    ShowLocked(Localized("Ingame_Lang", "TOUR_CLEAR", info.chapter - 1));
  }
  ShowPostcard(info.chapter, Localized("Main_Lang", "TOUR_NUM", info.chapter), info.name());
  ShowTitleStrip(info.chapter);
}

void TourList::OnPlayRelease() {
  if (isLeaving) return;
  GameSoundController::PlayEffect("btn_normal");
  Data::Tour::currentTour = Data::FindBy(Data::Tour::list, &Data::TourInfo::chapter, tourInfo.chapter);
  Settings::SetInt("LastTour", tourInfo.chapter);

  if (UITutorial::OwesFirstCourse()) {
    const bool isStepOwed = Data::Account::tutorial_step < Data::Account::tutorial_laststep;
    isStepOwed ? RaiseTutorialStep(Data::Account::tutorial_laststep) : BeginGame(true);
  } else if (Data::Account::Stamina() < tourInfo.stamina) {
    Hub()->OpenPopupStaminaPopup();
  } else {
    BeginGame(false);
  }
}

// The server's step may lag the lobby's when a step of the first chest was lost on the way, so it is raised until the
// server has the tutorial's last, a step at a time and never more often than there are steps.
void TourList::RaiseTutorialStep(int triesLeft) {
  OV::Http::Account::IncreaseTutorialStep(Guard([this, triesLeft](int err, const std::string&) {
    if (err > 0) return Hub()->LeadToFirstCourse();  // the card has taken the hints away; they lead to it again
    if (Data::Account::tutorial_step < Data::Account::tutorial_laststep && triesLeft > 1) {
      return RaiseTutorialStep(triesLeft - 1);
    }
    Data::Account::tutorial_step = Data::Account::tutorial_laststep;
    BeginGame(true);
  }));
}

void TourList::BeginGame(bool isTutorial) {
  OV::Http::Tour::BeginGame(tourInfo.chapter, Guard([this, isTutorial](int err, const std::string&) {
                              if (Hub()->ShowIfError(err)) {
                                if (isTutorial) Hub()->LeadToFirstCourse();  // the card took the hints away
                                return;
                              }
                              isLeaving = true;
                              if (!isTutorial) Hub()->ShowLoading();
                              Hub()->TopUIFirstSetting();
                              qxUtil::DelayCallback(kLeaveDelay, Guard([isTutorial] {
                                                      Settings::SetInt("GameType", kTourGameType);
                                                      Scenes::LoadInBackground("Loading");
                                                      if (!isTutorial) ++Data::LoginStat::playCount;
                                                    }));
                            }));
}

void TourList::OnOpenAddRewardPopup() { Hub()->OpenPopupTourRewardPopup(&tourInfo); }
