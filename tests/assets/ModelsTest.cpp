/*
 * Walks the golfers, clubs and balls of Economy/items.json and asks the game's own lookups for
 * what each entry shows, so an entry without its name or picture fails here. The club test also
 * poses a golfer in mid-swing and measures how near the club comes to the ball.
 */
#include <fmt/format.h>

#include <set>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"
#include "foundation/effects/TextureUVAnimation.h"
#include "foundation/qxJsonTable.h"
#include "play/director/PlayerDataController.h"
#include "play/shot/GolfBar.h"
#include "support/SceneTest.h"

namespace {

using Models = SceneTest;

nlohmann::json Catalogue(const char* kind) {
  return nlohmann::json::parse(*Assets::ReadText("Economy/items.json"), nullptr, true, true).at(kind);
}

void ExpectNameAndPicture(const std::string& key, const std::string& picture) {
  EXPECT_TRUE(qxJsonTable::isKeyExist("Item_Lang", key)) << key;
  EXPECT_TRUE(Assets::Exists("art/UI_NEW/" + picture + ".png")) << picture;
}

std::size_t TrianglesShown(const Node& root) {
  std::size_t count = 0;
  for (const Mesh* mesh : root.GetAllInChildren<Mesh>()) count += mesh->GetGeometry()->Data().indices.size() / 3;
  return count;
}

TEST_F(Models, EverySkinHasANameAPictureAndALightBodyWithAllPoses) {
  constexpr std::size_t kMostTriangles = 4000;  // with the first club
  for (const auto& golfer : Catalogue("characters")) {
    const int id = golfer.at("id");
    for (int skin = 1; skin <= golfer.at("skins"); ++skin) {
      // Skin 1 goes by the golfer's own name: golfer 2 needs CHARACTER_02 and thum_cha_002, while
      // its skin 3 needs SKIN_002_3 and thum_cha_002_3.
      ExpectNameAndPicture(skin == 1 ? fmt::format("CHARACTER_{:02}", id) : fmt::format("SKIN_{:03}_{}", id, skin),
                           fmt::format("character/thum_cha_{:03}{}", id, skin == 1 ? "" : fmt::format("_{}", skin)));
      const Node* body = PlayerDataController::GetSkinPlayerObj(id, skin).Instantiate();
      EXPECT_EQ(body->name, fmt::format("Golfer{}_{}", id, skin));
      EXPECT_LE(TrianglesShown(*body), kMostTriangles) << body->name;
      for (const char* pose : {"Wait", "Shot", "Wave", "Joy", "Defeat", "Idle"})
        body->Get<Animator>()->SetTrigger(pose);
    }
  }
}

TEST_F(Models, EveryClubHasANameAndAPictureAndMeetsTheBallOnTime) {
  constexpr float kImpact = 0.73f;  // seconds into the swing
  const Node* golfer = PlayerDataController::GetSkinPlayerObj(1, 1).Instantiate();
  GolfBar* holder = golfer->GetInChildren<GolfBar>();
  // Poses the golfer at that second of the swing and returns the gap from the club's nearest
  // vertex, in world space, to a ball of radius 1 around (4.5, 1, 0). A vertex at (7.5, 1, 0)
  // gives 3 - 1 = 2, and one inside the ball gives less than 0.
  const auto gapToBall = [&](float seconds) {
    golfer->Get<Animator>()->Play("Shot", seconds);
    const Mesh* club = holder->node->GetInChildren<Mesh>();
    float nearest = 100;
    for (const MeshVertex& vertex : club->GetGeometry()->Data().vertices) {
      const Vec3 point = club->node->WorldMatrix() * Vec4(vertex.position, 1);
      nearest = std::min(nearest, glm::distance(point, Vec3(4.5f, 1, 0)) - 1);
    }
    return nearest;
  };
  for (const auto& club : Catalogue("clubs")) {
    const int id = club.at("id");
    ExpectNameAndPicture(fmt::format("CLUB_{:02}", id), fmt::format("club/thum_club_{:03}", id));
    // Show counts clubs from 0 and the catalogue from 1, so Show(0) must bring up Club1.
    holder->Show(id - 1);
    EXPECT_EQ(holder->node->GetInChildren<Mesh>()->node->name, fmt::format("Club{}", id));
    // A tenth of a second before impact the club must still be far off, so one that rests beside
    // the ball fails.
    EXPECT_GT(gapToBall(kImpact - 0.1f), 2) << id;
    EXPECT_LT(gapToBall(kImpact), 0.4f) << id;
  }
}

TEST_F(Models, EveryBallHasANameAPictureAndALookOfItsOwn) {
  std::set<MaterialRef> looks;
  for (const auto& ball : Catalogue("balls")) {
    const int id = ball.at("id");
    ExpectNameAndPicture(fmt::format("BALL_{:02}", id), fmt::format("balls/thum_ball_{:03}", id));
    // The insert reports false when an earlier ball already has this material, so the second of
    // two alike is the one named.
    EXPECT_TRUE(looks.insert(PlayerDataController::GetBallMaterial(id - 1)).second) << id;
  }
}

// The stand's fans hold up cards from one sheet of four: each card shows a whole quarter of it, and all four are seen.
TEST_F(Models, TheStandHoldsUpEveryCardOfItsSheet) {
  const Node* stand = Template::Load("Grandstand").Instantiate();
  std::set<std::pair<float, float>> frames;
  for (const TextureUVAnimation* card : stand->GetAllInChildren<TextureUVAnimation>()) {
    const Material& look = *card->node->Get<Mesh>()->GetMaterial();
    EXPECT_EQ(look.sprite, Texture::Named("stadium/cheer_cards"));
    EXPECT_EQ(look.tiling, Vec2(0.5f));
    frames.insert({look.offset.x, look.offset.y});
  }
  // Several cards may show the same quarter, since the set keeps one of each. A fifth offset fails
  // as surely as a missing one.
  EXPECT_EQ(frames, (std::set<std::pair<float, float>>{{0, 0}, {0, 0.5f}, {0.5f, 0}, {0.5f, 0.5f}}));
}

}  // namespace
