#pragma once
// The chest of the reveal, in 3D: the template "Chest<id>" with its clips, under a ribbon with its name. An unknown
// chest is a neutral picture under an empty ribbon, which then hides.

#include <map>

#include "engine/scene/Fields.h"

class Text;

class RewardChest : public Component {
 public:
  void Describe(Fields& fields) override;

  void Drop(int chestId, bool named = true);  // shows it
  void ShowName(bool show);
  void Open();

 private:
  void Play(const std::string& clip);

  Handle<Node> stage, unknownChest, nameBar;
  Handle<Text> nameTxt;
  std::map<int, Handle<Node>> chestObjects;  // those made so far
  int current = 0;
};
