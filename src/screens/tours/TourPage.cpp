#include "screens/tours/TourPage.h"

#include "foundation/qxJsonTable.h"
#include "screens/tours/TourList.h"
#include "services/Settings.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/SwipeMenu.h"

REGISTER_COMPONENT(TourPage);

using OV::Data::Tour;

void TourPage::Describe(Fields& fields) { fields.FIELD(card).FIELD(listView).ACTION(OnInfoRelease); }

void TourPage::OnStart() {
  DrawList();
  InitCurrentChapterPos();
}

// The home page names the tour played last.
void TourPage::OnDisable() {
  if (IsActive()) return;  // the whole lobby is going
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (hub && hub->homePage) hub->homePage->SetChapterInfo();
}

void TourPage::DrawList() {
  for (const OV::Data::TourInfo& info : Tour::list) {
    const Handle<TourList> made = card.Instantiate<TourList>(listView->node);
    made->node->name = "Tour" + std::to_string(info.chapter);
    made->SetInfo(info);
  }
}

void TourPage::InitCurrentChapterPos() {
  if (Tour::list.empty()) return;
  const int last = Settings::GetInt("LastTour", Tour::currentTour ? Tour::currentTour->chapter : 1);
  listView->SetScrollPosAt(std::clamp(last, 1, static_cast<int>(Tour::list.size())) - 1);
}

void TourPage::OnInfoRelease() { MainUIManager::Instance()->OpenPopupMessage(Localized("Main_Lang", "TOUR_DES_001")); }
