#pragma once
// A reward that drifts once across the lobby for a minute. A tap and a watched ad take it. The hub shows the page only
// while the server has a flying reward available, and draws which one each time it shows it.

#include <vector>

#include "engine/scene/Fields.h"

class FlyingRewardPage : public Component {
 public:
  static constexpr char kBobbing[] = "FlyingReward1";  // the id of the bobbing tweens

  void Describe(Fields& fields) override;

  void Init();
  void OnClickFlyingReward(int itemId);  // the table's id of the reward, from 1

  Node* Current() const { return curReward; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopFlying();
  float DrawHeight(float lowest, float highest) const;
  void OnAdWatched(int itemId);
  void OnReward(int err, const std::string& data);

  std::vector<Handle<Node>> flyingReward;  // object k - 1 shows the reward with id k
  std::vector<Handle<Node>> keepClear;     // what it never flies over while they are shown: the play button, the modes
  Handle<Node> curReward;
  bool claiming = false;
};
