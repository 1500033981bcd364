#pragma once
// One golfer's part of the top bar: portrait, name, stroke total, and a ball for each stroke left on this hole.

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class Animator;
class Image;
class LifeUI;
class Text;

class PlayScoreBoard : public Component {
 public:
  Handle<Image> portrait;
  std::vector<Handle<LifeUI>> _lifeUIs;

  void Describe(Fields& fields) override;

  void SetName(const std::string& name);
  void SetScore(int score);
  int Shown() const { return shown; }  // the total as the board shows it, or is about to
  void ShowDone(bool done);

  void InitLife(int maxLife);
  void MinusLife(int index);  // the number of lives that are left
  void ResetLife(int count);

 private:
  Handle<Node> _doneObject;
  Handle<Text> _nameLabel, _scoreLabel;
  Handle<Animator> _animation;  // the warning at the last ball; optional
  int shown = 0;
};
