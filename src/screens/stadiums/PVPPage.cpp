/*
 * Draws a card for the stadiums in the list and marks PVP as the current deck type whenever the
 * page is enabled.
 */
#include "screens/stadiums/PVPPage.h"

#include "data/Deck.h"
#include "screens/stadiums/ChapterList.h"
#include "shell/parts/Carousel.h"

REGISTER_COMPONENT(PVPPage);

using OV::Data::Chapter;

void PVPPage::Describe(Fields& fields) { fields.FIELD(card).FIELD(listView); }

void PVPPage::OnEnable() { OV::Data::Deck::currentDeckType = OV::Data::DeckType::PVP; }

void PVPPage::OnStart() {
  // The cards must exist before the carousel can open on one.
  DrawList();
  InitCurrentChapterPos();
}

void PVPPage::DrawList() { DrawCarousel<ChapterList>(card, *listView, Chapter::list, "Stadium"); }

void PVPPage::InitCurrentChapterPos() {
  OpenCarouselOnLast(*listView, Chapter::list, "LastChapter", Chapter::currentChapter);
}
