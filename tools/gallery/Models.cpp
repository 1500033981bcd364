/*
 * Draws contact sheets of the golfers, their skins and poses, the clubs, balls and chests. Each
 * Shoot function builds a list of model descriptions as JSON and hands it to ShootSheet, which
 * merges it into the ModelSheet template, puts the sheet up and shoots it. All sheets share the
 * one Studio of the set, so the loop is reset after each of them.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"
#include "gallery/Gallery.h"

namespace {

using Json = nlohmann::json;

// A point in an animation at which a model is held still: the clip and the seconds into it.
struct Moment {
  const char* clip;
  float seconds;
};

// `layout` holds the sheet's parameters. With moments, each model is stopped at its own.
void ShootSheet(const std::string& name, Json layout, const std::vector<Json>& models,
                const std::vector<Moment>& moments = {}) {
  if (!Gallery::IsWanted(name)) return;
  layout.update({{"template", "ModelSheet"}, {"models", models}});
  const Node* sheet = Template::FromText(layout.dump()).Instantiate();
  const auto animators = sheet->GetAllInChildren<Animator>();
  // Moments and models are matched by position, so each model must bring one animator, in the
  // order of the list. Should there be fewer animators than moments, at() throws.
  for (std::size_t i = 0; i < moments.size(); ++i) {
    animators.at(i)->Play(moments[i].clip, moments[i].seconds);
    // With the speed at 0 the pose holds while the loop runs on before the shot.
    animators.at(i)->speed = 0;
  }
  Loop::Run(0.15f);
  Gallery::Shoot(name);
  Loop::Reset();
}

void ShootGolfers() {
  std::vector<Json> golfers, skins;
  for (int id = 1; id <= 16; ++id) {
    for (int skin = 1; skin <= 4; ++skin) {
      const std::string name = fmt::format("Golfers/Golfer{}_{}", id, skin);
      // Not every golfer has all four skins, so combinations without a file are passed over.
      if (!Assets::Exists(name + ".json")) continue;
      // Gives each golfer a different GolfBar index. The whole-number division spreads the 16
      // golfers over 0 to 24: id 1 gives 0, id 2 gives 1, id 3 gives 3 and id 16 gives 24.
      skins.push_back({{"template", name}, {"override", {{"GolfBar", {{"GolfBar", {{"index", (id - 1) * 8 / 5}}}}}}}});
      // Copies the entry just added, so it has to come after the push.
      if (skin == 1) golfers.push_back(skins.back());
    }
  }
  ShootSheet("models_golfers", {{"columns", 4}, {"cell", {270, 470}}, {"fov", 24}, {"lookAt", {0.6, 8, 0}}}, golfers);
  // The empty layout leaves the sheet with the template's own parameters.
  ShootSheet("models_skins", Json::object(), skins);
}

// From where the match's camera stands, with a ball on the tee.
void ShootPoses() {
  const std::vector<Moment> moments{{"Wait", 0},     {"Wait", 2.2f},  {"Shot", 0.25f},  {"Shot", 0.55f},
                                    {"Shot", 0.68f}, {"Shot", 0.73f}, {"Shot", 0.8f},   {"Shot", 0.95f},
                                    {"Shot", 1.5f},  {"Wave", 0},     {"Stand", 0},     {"Joy", 0.08f},
                                    {"Joy", 0.38f},  {"Defeat", 0},   {"Defeat", 1.85f}};
  std::vector<Json> golfers;
  for (const Moment& moment : moments) {
    const std::string clip = moment.clip;
    // The size is read before the new entry is added, so poses 0 to 2 get golfer 1, poses 3 to 5
    // golfer 2, and the last three golfer 5. With three columns, each row shows one golfer.
    Json& golfer = golfers.emplace_back(Json{{"template", fmt::format("Golfers/Golfer{}_1", golfers.size() / 3 + 1)}});
    if (clip == "Wait" || clip == "Shot") {
      // Written out as an array so that the single child stays a list, where bare braces could be
      // taken for the child itself.
      golfer["children"] = Json::array({{{"template", "ShowBall"}, {"position", {4.5, 1, 0}}}});
    } else {
      // Poses without a ball are turned about the upright axis, Wave by 130 degrees and the rest
      // by 90.
      golfer["rotation"] = {0, clip == "Wave" ? 130 : 90, 0};
    }
  }
  ShootSheet("models_poses", {{"columns", 3}, {"cell", {360, 378}}, {"from", {40, 30, -48}}, {"fov", 18}}, golfers,
             moments);
}

void ShootEquipment() {
  std::vector<Json> clubs, balls;
  for (int id = 1; id <= 25; ++id) {
    clubs.push_back({{"template", fmt::format("Club{}", id)}});
    // The balls share one template and differ by their number, while each club has a template of
    // its own.
    balls.push_back({{"template", "ShowBall"}, {"ball", id}});
  }
  // 25 models in five columns make five rows, so cells of 216 by 378 fill 1080 by 1890. The other
  // sheets with cells of their own also come to 1080 across.
  ShootSheet("models_clubs", {{"columns", 5}, {"cell", {216, 378}}, {"from", {-22, 1, 4}}, {"lookAt", {0, -1.6, 0.8}}},
             clubs);
  ShootSheet("models_balls", {{"columns", 5}, {"cell", {216, 378}}, {"from", {0, 0, 12}}, {"lookAt", {0, 0, 0}}},
             balls);
}

void ShootChests() {
  std::vector<Json> chests;
  std::vector<Moment> moments;
  for (int id = 1; id <= 6; ++id) {
    // Three moments for each of six chests give 18 cells, one chest to a row. Model and moment are
    // added together, which keeps their positions matched.
    for (const Moment& moment :
         {Moment{"Result_Drop_Ani", 0.38f}, {"Result_Idle_Ani", 0}, {"Result_TapOpen_Ani_001", 0.8f}}) {
      chests.push_back({{"template", fmt::format("Chest{}", id)}});
      moments.push_back(moment);
    }
  }
  ShootSheet("models_chests", {{"columns", 3}, {"cell", {360, 315}}, {"from", {14, 20, -38}}, {"lookAt", {0, 6, 0}}},
             chests, moments);
}

}  // namespace

GALLERY_SET(models) {
  Studio studio;
  ShootGolfers();
  ShootPoses();
  ShootEquipment();
  ShootChests();
}
