/*
 * Announces a new tour or stadium, pays out its gems on screen and passes a tap on to the match
 * result panel. Set fills the labels and pictures and records isTour; Init then starts StartShow,
 * which flashes white and reveals the prize. Both StartShow and OnClick branch on isTour, so Set
 * has to come before Init. The gem count is not passed in: it is read from the static match
 * results, so those must be filled by then.
 */
#include "play/ui/NewChapterResultPanel.h"

#include "data/Chapter.h"
#include "data/MatchResults.h"
#include "engine/animation/Tween.h"
#include "play/ui/Display.h"
#include "play/ui/InGameResultPanel.h"
#include "shell/hub/LobbySprites.h"

using namespace Display;

REGISTER_COMPONENT(NewChapterResultPanel);

using namespace OV::Data;

void NewChapterResultPanel::Describe(Fields& fields) {
  fields.FIELD(headline).FIELD(picture).FIELD(tourImage).FIELD(numberLabel).FIELD(nameLabel).FIELD(whiteBGImage);
  fields.FIELD(gemPrizeObj).FIELD(gemPrizeLabel).FIELD(gemObj).FIELD(gemIcon).ACTION(OnClick);
}

void NewChapterResultPanel::Set(int level, bool isNewTour) {
  isTour = isNewTour;
  // Hidden until StartShow finds a prize to show; a panel without gems keeps it so.
  gemPrizeObj->SetActive(false);
  // A tour's number is its zone's; a stadium shows the zone it plays in.
  picture->sprite = LobbySprites::LoadThumSprite(SpriteKind::SpriteChapter, isTour ? level : StadiumPicture(level));
  tourImage->sprite = isTour ? LobbySprites::LoadThumSprite(SpriteKind::SpriteChapterTop, level) : Sprite();
  if (isTour) {
    headline->SetText(Localized("Ingame_Lang", "NEW_CHAPTER"));
    numberLabel->SetText(Localized("Main_Lang", "TOUR_NUM", level));
    nameLabel->SetText(ChapterName(level));
  } else {
    headline->SetText(Localized("Ingame_Lang", "NEW_CHAPTER_2"));
    numberLabel->SetText(Localized("Main_Lang", "STADIUM_TITLE_1", level));
    nameLabel->SetText(Localized("Mission_Gift_Rank_Lang", Format("TIER_{0}", level)));
  }
}

void NewChapterResultPanel::Init() { Start(StartShow()); }

Routine NewChapterResultPanel::StartShow() {
  GameSoundController::PlayEffect("unlock");
  whiteBGImage->color.a = 1;
  whiteBGImage->SetActive(true);
  Tween::Fade(whiteBGImage, 0, 1);
  co_await Seconds(1);
  whiteBGImage->SetActive(false);

  const int reward = isTour ? TourResult::tourReward.num : BattleResult::chapterReward.num;
  // Without gems the show ends after the flash. Otherwise the prize scales in at 1 s, the icons
  // fly at 2 s and the panel's gem counter starts at 2.7 s.
  if (reward <= 0) co_return;
  gemPrizeLabel->SetText(reward);
  ScaleIn(gemPrizeObj, 3, 0.3f);
  co_await Seconds(1);
  FlyIcons(gemObj, reward, gemPrizeObj->Position(), gemIcon);
  GameSoundController::PlayEffect("gem");
  co_await Seconds(0.7f);
  inGameResultPanel->CountGemsByFrame(reward);
}

void NewChapterResultPanel::OnClick() {
  // Without a result panel to go back to, the tap leaves the match directly.
  if (!inGameResultPanel) return Hud().TaptoContinueBTN();
  isTour ? inGameResultPanel->NewChapterPopup() : inGameResultPanel->SpecialRewardCheck();
}
