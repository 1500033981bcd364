#include "screens/stadiums/PVPPage.h"

#include "data/Deck.h"
#include "screens/stadiums/ChapterList.h"
#include "services/Settings.h"
#include "shell/parts/SwipeMenu.h"

REGISTER_COMPONENT(PVPPage);

using OV::Data::Chapter;

void PVPPage::Describe(Fields& fields) { fields.FIELD(card).FIELD(listView); }

void PVPPage::OnEnable() { OV::Data::Deck::currentDeckType = OV::Data::DeckType::PVP; }

void PVPPage::OnStart() {
  DrawList();
  InitCurrentChapterPos();
}

void PVPPage::DrawList() {
  for (const OV::Data::ChapterInfo& info : Chapter::list) {
    const Handle<ChapterList> made = card.Instantiate<ChapterList>(listView->node);
    made->node->name = "Stadium" + std::to_string(info.chapter);
    made->SetInfo(info);
  }
}

void PVPPage::InitCurrentChapterPos() {
  if (Chapter::list.empty()) return;
  const int last = Settings::GetInt("LastChapter", Chapter::currentChapter ? Chapter::currentChapter->chapter : 1);
  listView->SetScrollPosAt(std::clamp(last, 1, static_cast<int>(Chapter::list.size())) - 1);
}
