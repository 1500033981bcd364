// Every course piece on a patch of turf, from where the match's camera looks; then the wired ones after they acted.
#include <nlohmann/json.hpp>

#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "gallery/Gallery.h"
#include "play/course/SwitchConectGimmick.h"

namespace {

using Json = nlohmann::json;

// Lays a Fairway from -12 to 16 beside the piece as its sibling, so that the piece's own y and z
// are not shifted by the ground.
Json OnTurf(Json piece) {
  return {{"children", Json::array({{{"template", "Fairway"}, {"from", -12}, {"to", 16}}, std::move(piece)})}};
}

// 24 entries, which over the 4 columns of the sheet come to 6 rows. The last two do not go through
// OnTurf, so no Fairway lies under them.
std::vector<Json> Pieces() {
  return {
      OnTurf({{"template", "PushSwitch"}}),
      OnTurf({{"template", "SteelBall"}}),  // above the sheet's middle: it is lost 100 below the origin
      OnTurf({{"template", "PushSwitch"}, {"resets", true}}),
      OnTurf({{"template", "SensorPad"}}),
      OnTurf({{"template", "Gate"}}),
      OnTurf({{"template", "Shifter"}, {"y", 4}, {"up", 8}}),
      OnTurf({{"template", "Hinge"}, {"z", -8}, {"y", 1}}),
      OnTurf({{"template", "Shuttle"}, {"y", 4}, {"up", 8}}),
      OnTurf({{"template", "Bobber"}, {"y", 8}, {"reach", 4}, {"children", Json::array({{{"template", "Plank"}}})}}),
      OnTurf({{"template", "Windmill"}, {"y", 12}, {"radius", 9}}),
      OnTurf({{"template", "Pendulum"}, {"y", 22}, {"length", 16}}),
      OnTurf({{"template", "BrickWall"}}),
      OnTurf({{"template", "ToyCar"}}),
      OnTurf({{"template", "Dominoes"}, {"z", -6}}),
      OnTurf({{"template", "Portal"}, {"z", -4}, {"y", 8}, {"toZ", 12}, {"toY", 14}, {"aim", 45}}),
      OnTurf({{"template", "Balloon"}, {"y", 10}}),
      OnTurf({{"template", "GoldCoin"}, {"y", 8}}),
      OnTurf({{"template", "MagnetPickup"}, {"y", 8}}),
      OnTurf({{"template", "SuperRing"}, {"y", 8}}),
      OnTurf({{"template", "Trampoline"}, {"y", 2}, {"tilt", -15}}),
      OnTurf({{"template", "Bumper"}, {"y", 5}}),
      OnTurf({{"template", "FreeZone"}}),
      {{"children", Json::array({{{"template", "Funnel"}, {"cup", 2}}})}},
      {{"children", Json::array({{{"template", "Green"}, {"from", -12}, {"to", 16}, {"cup", 2}}})}},
  };
}

// A name that is not wanted returns before anything is built, so asking for one of the two
// pictures does not cost the other.
void ShootSheet(const std::string& name, bool acted) {
  if (!Gallery::IsWanted(name)) return;
  const Json sheet = {{"template", "ModelSheet"}, {"columns", 4}, {"cell", {270, 300}}, {"from", {56, 30, -30}},
                      {"lookAt", {0, 7, 2}},      {"fov", 30},    {"models", Pieces()}};
  Node* root = Template::FromText(sheet.dump()).Instantiate();
  // Both variants run this tenth of a second before anything is acted on; the acted picture is
  // therefore taken 1.6 seconds after the sheet is made, the plain one after 0.1.
  Loop::Run(0.1f);
  if (acted) {
    // Only pieces that hold a SwitchConectGimmick somewhere below the root are set off; the others
    // just go on for the same 1.5 seconds.
    for (SwitchConectGimmick* wired : root->GetAllInChildren<SwitchConectGimmick>()) wired->OnAction();
    Loop::Run(1.5f);
  }
  Gallery::Shoot(name);
  Loop::Reset();
}

}  // namespace

// One Studio serves both sheets, hence the Loop::Reset at the end of each.
GALLERY_SET(pieces) {
  Studio studio;
  ShootSheet("pieces", false);
  ShootSheet("pieces_acted", true);
}
