/*
 * Keeps one golfer's name, stroke total and remaining balls in the top bar. InitLife sets how many
 * ball icons a hole uses, MinusLife spends them from the last to the first, and ResetLife refills
 * them. The three also share the optional last-ball warning.
 */
#include "play/ui/PlayScoreBoard.h"

#include "engine/animation/Animator.h"
#include "play/ui/Display.h"
#include "play/ui/LifeUI.h"

using namespace Display;

REGISTER_COMPONENT(PlayScoreBoard);

void PlayScoreBoard::Describe(Fields& fields) {
  fields.FIELD(portrait).FIELD(_nameLabel).FIELD(_scoreLabel).FIELD(_doneObject).FIELD(_lifeUIs);
  fields.OPTIONAL_FIELD(_animation);
}

void PlayScoreBoard::SetName(const std::string& name) { _nameLabel->SetPlainText(name); }

void PlayScoreBoard::SetScore(int score) {
  // Stored at once, while the label changes only when the 0.1 s swell ends, so Shown() can be
  // ahead of the text.
  shown = score;
  const Action write = Guard([this, score] {
    _scoreLabel->SetText(score);
    TweenManager::GetSharedInstance()->ScaleEase(_scoreLabel->node, EaseType::Linear, Vec3(1), 0.2f);
  });
  TweenManager::GetSharedInstance()->ScaleEase(_scoreLabel->node, EaseType::Linear, Vec3(1.2f), 0.1f, write);
}

void PlayScoreBoard::ShowDone(bool done) {
  done ? ScaleIn(_doneObject, 2, 0.2f, EaseType::EaseOutBack) : _doneObject->SetActive(false);
}

void PlayScoreBoard::InitLife(int maxLife) {
  // With three icons and maxLife 2, icons 0 and 1 show and icon 2 is hidden.
  for (int i = 0; i < std::ssize(_lifeUIs); ++i) _lifeUIs[i]->SetActive(i < maxLife);
  ResetLife(maxLife);
  if (_animation) _animation->Stop();  // a new golfer or hole starts without the last ball's warning
}

void PlayScoreBoard::MinusLife(int index) {
  // The count left is also the index of the icon just lost: going from 3 lives to 2 passes 2,
  // which spends the third icon. An index outside the list is ignored.
  if (index >= 0 && index < std::ssize(_lifeUIs)) _lifeUIs[index]->MinusLife();
  if (index == 1 && _animation) _animation->Play();
}

void PlayScoreBoard::ResetLife(int count) {
  for (int i = 0; i < count && i < std::ssize(_lifeUIs); ++i) _lifeUIs[i]->Init();
  // A refill to a single life keeps the warning running, since that is still the last ball.
  if (count > 1 && _animation) _animation->Stop();
}
