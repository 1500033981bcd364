#include "screens/stadiums/ChapterList.h"

#include "data/Lists.h"
#include "engine/ui/Ui.h"
#include "screens/matchmaking/ChapterSearch.h"
#include "services/Settings.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(ChapterList);

void ChapterList::Describe(Fields& fields) { fields.FIELD(tourImg).FIELD(tourBarImg).FIELD(tourName).FIELD(cityName); }

void ChapterList::ToChapterSearch() {
  using OV::Data::Chapter;
  const Handle<ChapterSearch> search = MainUIManager::Instance()->Find<ChapterSearch>();
  search->SetActive(true);
  search->Init(this);
  Chapter::currentChapter = OV::Data::FindBy(Chapter::list, &OV::Data::ChapterInfo::chapter, chapterInfo.chapter);
  Settings::SetInt("LastChapter", chapterInfo.chapter);
}
