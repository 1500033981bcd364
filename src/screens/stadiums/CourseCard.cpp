/*
 * Switches a card between its open panel and its lock panel, and sets its pictures and titles.
 * Derived cards choose which calls to make.
 */
#include "screens/stadiums/CourseCard.h"

#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "shell/hub/LobbySprites.h"

void CourseCard::Describe(Fields& fields) {
  fields.FIELD(tourImg).FIELD(tourBarImg).FIELD(tourName).FIELD(cityName);
  fields.FIELD(panelInfo).FIELD(panelLock).FIELD(powerTxt).FIELD(accuracyTxt).FIELD(lockTxt);
}

void CourseCard::ShowOpen(int power, int accuracy) {
  panelInfo->SetActive(true);
  panelLock->SetActive(false);
  powerTxt->SetText(power);
  accuracyTxt->SetText(accuracy);
}

// The condition goes on a second line below the unlock word; ChapterList passes the level needed.
void CourseCard::ShowLocked(const std::string& condition) {
  panelInfo->SetActive(false);
  panelLock->SetActive(true);
  lockTxt->SetText(Localized("Main_Lang", "UNLOCK") + "\n" + condition);
}

void CourseCard::ShowPostcard(int picture, const std::string& title, const std::string& place) {
  // When no sprite is found the image keeps the one it has, rather than going blank.
  if (const Sprite sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteChapter, picture)) tourImg->sprite = sprite;
  tourName->SetText(title);
  cityName->SetText(place);
}

void CourseCard::ShowTitleStrip(int picture) {
  if (const Sprite strip = LobbySprites::LoadThumSprite(SpriteKind::SpriteChapterTop, picture))
    tourBarImg->sprite = strip;
}
