/*
 * Builds one card per tour when the page starts, then moves the carousel to the tour played last.
 * Leaving the page refreshes the chapter shown on the home page.
 */
#include "screens/tours/TourPage.h"

#include "foundation/qxJsonTable.h"
#include "screens/tours/TourList.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"
#include "shell/parts/Carousel.h"

REGISTER_COMPONENT(TourPage);

using OV::Data::Tour;

void TourPage::Describe(Fields& fields) { fields.FIELD(card).FIELD(listView).ACTION(OnInfoRelease); }

void TourPage::OnStart() {
  DrawList();
  InitCurrentChapterPos();
}

// The home page names the tour played last.
void TourPage::OnDisable() {
  // The page's own flag is still set when something above it is taken down.
  if (IsActive()) return;  // the whole lobby is going
  const Handle<MainUIManager> hub = MainUIManager::Instance();
  if (hub && hub->homePage) hub->homePage->SetChapterInfo();
}

void TourPage::DrawList() { DrawCarousel<TourList>(card, *listView, Tour::list, "Tour"); }

void TourPage::InitCurrentChapterPos() { OpenCarouselOnLast(*listView, Tour::list, "LastTour", Tour::currentTour); }

void TourPage::OnInfoRelease() { MainUIManager::Instance()->OpenPopupMessage(Localized("Main_Lang", "TOUR_DES_001")); }
