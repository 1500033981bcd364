#include "harness/Matchmaking.h"

#include "data/Account.h"
#include "engine/ui/Ui.h"
#include "net/match/NetworkManager.h"
#include "screens/stadiums/ChapterList.h"
#include "shell/hub/MainUIManager.h"

void Matchmaking::TapPlay(Game& game) {
  const auto card = Template::FromText(R"({"ChapterList": {}, "children": [
      {"name": "TourImg", "Image": {}}, {"name": "TourBarImg", "Image": {}},
      {"name": "TourName", "Text": {"text": "Stadium 1"}}, {"name": "CityName", "Text": {}}]})").Instantiate<ChapterList>();
  card->chapterInfo = OV::Data::Chapter::list.at(0);
  card->cityName->SetText(card->chapterInfo.name());
  card->tourImg->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteChapter, 2);
  card->tourBarImg->sprite = MainUIManager::LoadThumSprite(SpriteKind::SpriteChapterTop, 2);
  NetworkManager::entranceType = NetworkManager::kByGold;
  if (std::cmp_less(OV::Data::Account::coin, card->chapterInfo.enter_fee)) {
    MainUIManager::Instance()->OpenPopupAdEntrance(card);
  } else {
    card->ToChapterSearch();
  }
  game.Step();
}
