#pragma once
// The chest of the reveal, in 3D: the template "Chest<id>" with its clips. An unknown chest is a neutral picture.

#include <map>

#include "engine/scene/Fields.h"

class RewardChest : public Component {
 public:
  void Describe(Fields& fields) override;

  void Drop(int chestId);  // shows it
  void Open();

 private:
  void Play(const std::string& clip);

  Handle<Node> stage, unknownChest;
  std::map<int, Handle<Node>> chestObjects;  // those made so far
  int current = 0;
};
