/*
 * Runs clips on small node trees built from JSON and checks what playback does to them. The first
 * fixture looks at events: a clip calls actions of the Prompter, which writes them into the shared
 * list said. The second looks at tracks, which move, turn, scale or show child nodes. In both,
 * time passes through Loop, so the length of a frame decides how many keys one step has to handle.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Assets.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global because the Prompters are created from JSON and two of them, on the stage and on Crew,
// write to the same list.
std::vector<std::string> said;

// Says what a clip's events ask of it.
class Prompter : public Component {
 public:
  // Clips reach these methods by the names given here. "Applaud" is left out, and the test of
  // unanswered keys relies on that.
  void Describe(Fields& fields) override {
    fields.Action("Say", &Prompter::Say).Action("Cut", &Prompter::Cut).Action("Switch", &Prompter::Switch);
  }
  void Say(std::string line) { said.push_back(line); }
  void Cut() {
    said.push_back("cut");
    node->Get<Animator>()->Stop();
  }
  void Switch() {
    said.push_back("switch");
    node->Get<Animator>()->Play("Short");
  }
};
REGISTER_COMPONENT(Prompter);

class ClipEvents : public SceneTest {
 protected:
  void SetUp() override { said.clear(); }
  void Play(std::string_view clip, float seconds, float frameSeconds = 1.f / 60) {
    // Cleared before the clip starts, so that a key at 0 is not lost.
    said.clear();
    animator->Play(clip);
    Loop::Run(seconds, frameSeconds);
  }

  Node* stage = Make(R"json({ "Prompter": {}, "Animator": { "clips": {
      "Once": { "events": [[0, "Say(a)"], [0.5, "Say(b)"], [0.5, "Say(c)"], [1, "Say(d)"]] },
      "Round": { "loop": true, "length": 1, "events": [[0, "Say(top)"], [0.25, "Say(quarter)"], [1, "Say(end)"]] },
      "Lead": { "next": "Short", "events": [[0.2, "Say(lead)"]] },
      "Short": { "events": [[0.05, "Say(short)"]] },
      "Late": { "length": 0.5, "events": [[0.8, "Say(late)"]] },
      "Stopped": { "events": [[0.2, "Cut"], [0.2, "Say(same moment)"], [0.4, "Say(later)"]] },
      "Switched": { "events": [[0.2, "Switch"], [0.4, "Say(later)"]] },
      "Hidden": { "events": [[0.2, "Hide"], [0.4, "Say(later)"]] },
      "Below": { "events": [[0.1, "Crew:Say(below)"], [0.2, "Crew/Spot:Show"]] },
      "Unheard": { "loop": true, "events": [[0.1, "Say(heard)"], [0.2, "Applaud"], [0.3, "Crew:Say(x)"], [0.5, "Crew:Applaud"]] } } },
    "children": [{ "name": "Crew", "Prompter": {}, "children": [{ "name": "Spot", "active": false }] }] })json");
  // Must stay below stage, since members are initialised in the order of their declaration.
  Animator* animator = stage->Get<Animator>();
};

TEST_F(ClipEvents, AreCalledInOrderOnceAsPlaybackPassesThem) {
  Play("Once", 0.49f);
  EXPECT_THAT(said, ElementsAre("a"));
  Loop::Run(1);
  EXPECT_THAT(said, ElementsAre("a", "b", "c", "d")) << "the last key at the clip's end, and none twice";
  Play("Lead", 0.5f);
  EXPECT_THAT(said, ElementsAre("lead", "short")) << "the next clip's own";
  Play("Late", 1);
  EXPECT_THAT(said, ElementsAre("late")) << "past the length written";
  Play("Below", 0.5f);
  EXPECT_THAT(said, ElementsAre("below")) << "a node below, by its path";
  EXPECT_TRUE(stage->Find("Crew/Spot")->IsActive());
}

// The frame ending at 0.6 passes both keys at 0.5. "Lead" has no length and ends with its last key
// at 0.2, so 0.1 s of the frame is left for "Short" and passes its key at 0.05.
TEST_F(ClipEvents, AFrameThatJumpsCallsEveryKeyItPassedInOrder) {
  Play("Once", 1.2f, 0.3f);  // frames end at 0.3, 0.6, 0.9, 1.2
  EXPECT_THAT(said, ElementsAre("a", "b", "c", "d"));
  Play("Lead", 0.3f, 0.3f);  // the end of one clip and a key of the next in one frame
  EXPECT_THAT(said, ElementsAre("lead", "short"));
}

TEST_F(ClipEvents, ALoopCallsEachKeyOncePerPass) {
  Play("Round", 2.1f, 0.3f);  // 0.3 0.6 0.9 | 0.2 0.5 0.8 | 0.1
  EXPECT_THAT(said, ElementsAre("top", "quarter", "end", "top", "quarter", "end", "top"));
  animator->speed = 5;  // 1.5 s of clip a frame, so one frame passes the end and the next whole pass
  // The first frame ends at 1.5 and calls five keys, the second at 3.0 and calls five more: the
  // end of each pass comes before the top of the next.
  Play("Round", 0.6f, 0.3f);
  EXPECT_THAT(said, ElementsAre("top", "quarter", "end", "top", "quarter", "end", "top", "quarter", "end", "top"));
}

TEST_F(ClipEvents, ACallThatEndsTheClipCallsNothingAfterIt) {
  for (const auto& [clip, expected] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"Stopped", {"cut"}}, {"Switched", {"switch", "short"}}, {"Hidden", {}}}) {
    // "Hidden" leaves the stage inactive, and a clip needs an active one to run.
    stage->SetActive(true);
    // "Stopped" also drops the second key at 0.2, although its time has come, and "Switched" goes
    // on with the key of the new clip.
    Play(clip, 1);
    EXPECT_EQ(said, expected) << clip;
  }
  stage->SetActive(true);
  Play("Once", 0.3f);
  animator->Stop();
  Loop::Run(1);
  EXPECT_THAT(said, ElementsAre("a")) << "stopped from outside";
}

TEST_F(ClipEvents, AnUnansweredKeyIsLoggedOnceByNameAndTheRestGoOn) {
  // The clip is as long as its last key, 0.5 s, so it makes four passes. Each of the two
  // unanswered keys is reported once, not four times.
  Play("Unheard", 2);
  EXPECT_THAT(said, ElementsAre("heard", "x", "heard", "x", "heard", "x", "heard", "x"));
  const std::vector<std::string> errors = Log::TakeErrors();
  ASSERT_EQ(errors.size(), 2);
  EXPECT_THAT(errors[0], HasSubstr("\"Applaud\" at 0.2 s of the clip \"Unheard\""));
  EXPECT_THAT(errors[1], HasSubstr("\"Crew:Applaud\""));
}

TEST_F(ClipEvents, ThatAreWrittenWrongAreRefusedWithTheFile) {
  for (const std::string events : {R"([[0, "Nowhere:Say"]])", R"([[1, "Say"], [0, "Say"]])", R"([[0]])",
                                   R"([[-1, "Say"]])", R"([[0, "Crew:"]])"}) {
    // The mistakes are found while the node is built, before anything plays: an unknown node,
    // times running backwards, a key without a call, a negative time and a path without an action.
    EXPECT_THROW(Make(R"({"Prompter": {}, "Animator": {"clips": {"A": {"events": )" + events + "}}}}"), AssetError)
        << events;
  }
}

class Animation : public SceneTest {
 protected:
  // There is no child called Tail; the question mark lets its track be left out, where a track for
  // a missing child is otherwise refused.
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
  // Positions are added to the node's own. The loop is half through its second pass, so y is 10 +
  // 2 = 12.
  EXPECT_NEAR(arm->LocalPosition().y, 12, 0.1f);
  animator->SetTrigger("Shot");
  Loop::Run(0.75f);
  EXPECT_NEAR(arm->LocalEuler().y, 270, 7);
  // "Swing" has no position track and no fade, so the arm is back at its own place at once.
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
  // Scales multiply the node's own: 3 * 2 = 6. Half through the fade from 2 the arm is at 4.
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
  // The request made while hidden is used up by one showing; the next one starts the default
  // again.
  figure->SetActive(false);
  figure->SetActive(true);
  EXPECT_EQ(animator->State(), "Stand");
}

TEST_F(Animation, ReportsMistakes) {
  // An unknown state is logged when played, while a faulty clip, even one with a misspelt key such
  // as "loops", already fails on loading.
  animator->Play("Dance");
  EXPECT_EQ(Log::TakeErrors().size(), 1);
  for (const std::string clip : {R"("next": "Nowhere")", R"("tracks": {"Leg": {"scale": [[0, 1]]}})",
                                 R"("tracks": {".": {"scale": [[1, 1], [0, 2]]}})", R"("loops": true)"}) {
    EXPECT_THROW(Make(R"({"Animator": {"clips": {"A": {)" + clip + "}}}}"), AssetError) << clip;
  }
}

}  // namespace
