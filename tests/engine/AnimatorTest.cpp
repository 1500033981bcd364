#include "engine/animation/Animator.h"

#include "engine/assets/Assets.h"
#include "support/SceneTest.h"

namespace {

class Animation : public SceneTest {
 protected:
  Node* figure = Make(R"({
    "Animator": {"play": "Stand", "clips": {
      "Stand": {"loop": true, "tracks": {"Arm": {"position": [[0, [0, 0, 0]], [1, [0, 4, 0], "linear"]]}}},
      "Swing": {"trigger": "Shot", "fade": 0, "next": "Stand", "tracks": {
        "Arm": {"rotation": [[0, [0, 0, 0]], [1, [0, 360, 0], "linear"]]},
        "Spark": {"active": [[0, false], [0.7, true]]}, "Tail?": {"scale": [[0, 2]]}}},
      "Grow": {"tracks": {"Arm": {"scale": [[0, 3]]}}}}},
    "children": [{"name": "Arm", "position": [0, 10, 0], "scale": 2}, {"name": "Spark", "active": false}]})");
  Animator* animator = figure->Get<Animator>();
  Node *arm = figure->Find("Arm"), *spark = figure->Find("Spark");
};

TEST_F(Animation, ATriggeredClipRunsAndHandsBackWhatItMoved) {
  Loop::Run(1.5f);
  EXPECT_NEAR(arm->LocalPosition().y, 12, 0.1f);
  animator->SetTrigger("Shot");
  Loop::Run(0.75f);
  EXPECT_NEAR(arm->LocalEuler().y, 270, 7);
  EXPECT_EQ(arm->LocalPosition().y, 10);
  EXPECT_TRUE(spark->IsActive());
  Loop::Run(0.5f);
  EXPECT_EQ(animator->State(), "Stand");
  EXPECT_FALSE(spark->IsActive());
  spark->SetActive(true);
  NextFrames();
  EXPECT_TRUE(spark->IsActive()) << "no clip is moving it";
}

TEST_F(Animation, FadesFromThePoseThatItFindsAndHoldsTheEnd) {
  animator->CrossFade("Grow", 1);
  Loop::Run(0.5f);
  EXPECT_NEAR(arm->LocalScale().x, 4, 0.15f);
  Loop::Run(0.6f);
  EXPECT_EQ(arm->LocalScale().x, 6);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(figure->Clone()->Find("Arm")->LocalScale().x, 2) << "a copy knows the first pose";
}

TEST_F(Animation, AStateAskedForWhileHiddenOutranksTheDefault) {
  figure->SetActive(false);
  animator->Play("Swing");
  figure->SetActive(true);
  EXPECT_EQ(animator->State(), "Swing");
  figure->SetActive(false);
  figure->SetActive(true);
  EXPECT_EQ(animator->State(), "Stand");
}

TEST_F(Animation, ReportsMistakes) {
  animator->Play("Dance");
  EXPECT_EQ(Log::TakeErrors().size(), 1);
  for (const std::string clip : {R"("next": "Nowhere")", R"("tracks": {"Leg": {"scale": [[0, 1]]}})",
                                 R"("tracks": {".": {"scale": [[1, 1], [0, 2]]}})", R"("loops": true)"}) {
    EXPECT_THROW(Make(R"({"Animator": {"clips": {"A": {)" + clip + "}}}}"), AssetError) << clip;
  }
}

}  // namespace
