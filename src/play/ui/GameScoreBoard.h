/*
 * Names, hole and scores go in through the setters, and Show only moves the board, so they are to
 * be set beforehand. The portraits are public handles that no setter here fills.
 */
#pragma once
// The standings that slide through between two holes.

#include <string>

#include "engine/scene/Node.h"

class Image;
class Text;

class GameScoreBoard : public Component {
 public:
  Handle<Image> playerPortrait, rivalPortrait;

  void Describe(Fields& fields) override;

  void SetName(const std::string& player, const std::string& rival);
  void SetTitle(int hole);
  void SetScore(int playerTotal, int rivalTotal);
  void Show();

 protected:
  void OnCreate() override;

 private:
  Handle<Text> title, playerName, playerScore, rivalName, rivalScore;
  Handle<Node> playerLeads, rivalLeads;
  Vec3 originPos{0};
};
