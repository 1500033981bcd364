#pragma once
// A hole's file describes one side, and the Hole template makes it twice. These finish the work.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "play/Common.h"

bool IsOnRivalSide(const Node& piece);

// Tints the meshes below it in the colour of the golfer whose side they are on.
class SideColor : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Color player, rival;
};

// Gives the hole or map on its node the computer rival's plan, which tandrel-course writes.
class RivalPlan : public Component {
 public:
  std::vector<Common::GimmickType> first;  // the pieces to set off, a shot each, before the shot at the cup

  void Describe(Fields& fields) override;

  static std::string PathOf(const std::string& hole) { return "StagePlans/" + hole; }
  static std::vector<AIDataValue> Load(const std::string& hole);  // empty when there is none; throws AssetError

 protected:
  void OnCreate() override;
};
