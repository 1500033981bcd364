/*
 * Checks how nodes and components live and die, how routines and owed steps end, and how scenes,
 * templates, copies and game time behave. Scenes are mostly built from JSON text, some of it
 * supplied as assets under made-up names, and time moves on only when a test runs frames. Two
 * components write their callbacks into one shared diary, which a test takes and empties at each
 * check, so every expectation covers just what happened since the last. Handles are used where a
 * test has to look at something that may be dead.
 */
#include "support/SceneTest.h"

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all components, as those built from JSON have no link to the test that made them. It
// is cleared before each test.
std::vector<std::string> diary;

class Diarist : public Component {
 public:
  int count = 0;
  Handle<Diarist> partner;
  std::vector<Handle<Node>> rows;
  Event onRing;

  void Describe(Fields& fields) override {
    // The field names are the keys that JSON may set, and Add becomes an action that an event can
    // call by name, as in `..:Add(2)`. A key that is not listed here is an error when the node is
    // built.
    fields.FIELD(count).OPTIONAL_FIELD(partner).FIELD(rows).FIELD(onRing).ACTION(Add);
  }
  void Add(int amount) { count += amount; }

  Routine Tick(int times) {
    // Waits on another routine, so cutting this one short has to end the inner one too. Each round
    // takes half a second: Tick(9) needs 4.5 s.
    for (int i = 0; i < times; ++i) co_await TickOnce();
  }
  Routine TickOnce() {
    co_await Seconds(0.5f);
    ++count;
  }
  Routine HideItself() {
    co_await NextFrame();
    // Hiding the node does not break off the code that is running: the count after this still goes
    // up, and the routine ends at its next wait. The second count is therefore not reached.
    SetActive(false);
    ++count;
    co_await NextFrame();
    ++count;
  }
  Routine HideAtTheEnd() {
    co_await NextFrame();
    ++count;
    SetActive(false);
  }
  Routine FollowPartner() {
    co_await NextFrame();
    // Where `partner` is empty, this is the step that fails.
    ++partner->count;
  }

 private:
  void Note(const char* what) { diary.push_back(node->name + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
// Makes the name known to JSON. Metronome goes without, since it is added from code.
REGISTER_COMPONENT(Diarist);

// Writes down the calls that every frame makes.
struct Metronome : Component {
  void OnFixedStep() override { diary.push_back("step"); }
  void OnFrame() override { diary.push_back("frame"); }
  void OnLateFrame() override { diary.push_back("late"); }
  void OnPause(bool paused) override { diary.push_back(paused ? "pause" : "resume"); }
};

class Scene : public SceneTest {
 protected:
  void SetUp() override { diary.clear(); }
  static std::vector<std::string> Diary() { return std::exchange(diary, {}); }
};

TEST_F(Scene, CallbacksComeInOrderAndDestructionWaitsForTheFrameToEnd) {
  const Handle<Node> a = Make(R"({"name": "a", "Diarist": {}, "children": [
      {"name": "b", "Diarist": {}}, {"name": "c", "active": false, "Diarist": {}}]})");
  // The whole tree is created before anything in it is enabled, and c, being inactive, is not even
  // created. Starting waits for the next frame.
  EXPECT_THAT(Diary(), ElementsAre("a create", "b create", "a enable", "b enable"));
  NextFrames();
  EXPECT_THAT(Diary(), ElementsAre("a start", "b start"));

  const Handle<Diarist> b = a->At<Diarist>("b");
  bool called = false;
  // Wraps the action so that it does nothing once b is dead.
  const Action guarded = b->Guard([&] { called = true; });
  a->Destroy();
  // Destroy only marks the node; the handle stays good until the end of the frame.
  EXPECT_TRUE(b);
  NextFrames();
  EXPECT_THAT(Diary(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
  Make(R"({"Diarist": {}})");  // takes over the slots of the dead
  guarded();
  // The new Diarist may sit where a dead one was, so an empty handle shows that the slot's old and
  // new owners are told apart.
  EXPECT_FALSE(a || b || called);
}

TEST_F(Scene, AFrameRunsItsFixedStepsThenFrameThenLateWhileEnabled) {
  Metronome* metronome = Node::Create("Metronome")->Add<Metronome>();
  Loop::Step(0.05f);  // two whole fixed steps, and a part of one that waits for the next frame
  EXPECT_THAT(Diary(), ElementsAre("step", "step", "frame", "late"));
  // The 0.01 s left over from before and this 0.01 s make up one fixed step of 0.02 s.
  Loop::Step(0.01f);
  EXPECT_THAT(Diary(), ElementsAre("step", "frame", "late"));

  Loop::SetPaused(true);
  // Pausing twice is reported once, as only a change counts.
  Loop::SetPaused(true);
  Loop::SetPaused(false);
  EXPECT_THAT(Diary(), ElementsAre("pause", "resume"));

  metronome->SetEnabled(false);
  Loop::Step(0.1f);
  EXPECT_THAT(Diary(), IsEmpty());
}

TEST_F(Scene, ARoutineOutlivesDisablingButNotDeactivation) {
  Diarist* diarist = Make(R"({"Diarist": {}})")->Get<Diarist>();
  diarist->Start(diarist->Tick(9));
  diarist->SetEnabled(false);
  Loop::Run(1);
  // Ticks fall at 0.5 and 1 s even though the component is disabled. Deactivating the node then
  // ends the routine for good: showing it again does not resume the other seven.
  EXPECT_EQ(diarist->count, 2);
  diarist->SetActive(false);
  diarist->SetActive(true);
  Loop::Run(1);
  EXPECT_EQ(diarist->count, 2);

  diarist->Start(diarist->HideItself());
  Loop::Run(1);
  EXPECT_EQ(diarist->count, 3);
}

// A step owed to the player runs once: when it is due, or at the moment its node goes, whichever comes first, and
// while its component still stands.
TEST_F(Scene, AnOwedStepRunsOnceWhenDueOrWhenItsNodeGoes) {
  Assets::Provide("scenes/Owing.json", R"({"children": [{"name": "next"}]})");
  struct Way {
    const char* name;
    // Each way is run against a freshly built page and owner.
    std::function<void(Diarist&)> cut;
  };
  const Way ways[] = {
      {"hidden", [](Diarist& owner) { owner.SetActive(false); }},
      {"its page hidden", [](Diarist& owner) { owner.node->Parent()->SetActive(false); }},
      {"destroyed", [](Diarist& owner) { owner.node->Destroy(); }},
      {"component destroyed", [](Diarist& owner) { owner.Destroy(); }},
      {"scene ended", [](Diarist&) { Scenes::Load("Owing"); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Diarist* owner = Make(R"({"name": "page", "children": [{"name": "owner", "Diarist": {}}]})")->At<Diarist>("owner");
    std::vector<std::string> seen;
    const Handle<Diarist> self = owner;
    // The handle shows whether the owner still stands when its step runs; a dead one would leave a
    // different text. The second step checks that they run in the order in which they were owed.
    owner->Owe(5, [&seen, self] { seen.push_back(self ? self->node->name : "a dead owner"); });
    owner->Owe(5, [&seen] { seen.push_back("second"); });
    NextFrames();
    EXPECT_THAT(seen, IsEmpty());
    way.cut(*owner);
    // Destruction and scene changes take effect with the frame, so one is run before looking.
    NextFrames();
    EXPECT_THAT(seen, ElementsAre("owner", "second"));
    // Goes past the 5 s at which the steps were due, to show that they do not run again.
    Loop::Run(6);
    EXPECT_THAT(seen, ElementsAre("owner", "second"));
    Loop::Reset();
    Diary();
  }
}

TEST_F(Scene, AnOwedStepThatRanOrWasStoppedIsNotRunAgain) {
  Diarist* owner = Make(R"({"Diarist": {}})")->Get<Diarist>();
  // Each step adds a different power of ten, so the sum tells which ones ran. The 100 belongs to
  // the stopped step and must not appear; the end is 1 + 10 + 1000 = 1011.
  int runs = 0;
  owner->Owe(0.5f, [&] { ++runs; });
  const RoutineId dropped = owner->Owe(0.5f, [&] { runs += 100; });
  owner->Stop(dropped);
  Loop::Run(1);
  EXPECT_EQ(runs, 1);
  owner->SetActive(false);
  EXPECT_EQ(runs, 1);

  // Owed on a node that is already hidden: nothing would ever show it, so it runs at once.
  owner->Owe(5, [&] { runs += 10; });
  EXPECT_EQ(runs, 11);

  // A routine's own step for being cut short runs only if it is.
  owner->SetActive(true);
  owner->Start(owner->Tick(1), [&] { runs += 1000; });
  Loop::Run(1);
  EXPECT_EQ(owner->count, 1);
  owner->Start(owner->Tick(1), [&] { runs += 1000; });
  // The cut-short step runs inside this call, with no frame in between.
  owner->SetActive(false);
  EXPECT_EQ(runs, 1011);
}

// A step that takes its own screen away, or a routine that hides its node on the way, is not owed a second time for
// it: only what a routine still had to do after its next wait is.
TEST_F(Scene, AStepThatHidesItsOwnNodeRunsOnce) {
  Diarist* owner = Make(R"({"name": "page", "children": [{"name": "owner", "Diarist": {}}]})")->At<Diarist>("owner");
  int runs = 0;
  owner->Owe(0.5f, [&] {
    ++runs;
    // Hides the node from within the step itself, when the step is already running and no longer
    // owed.
    owner->node->Parent()->SetActive(false);
  });
  Loop::Run(1);
  EXPECT_EQ(runs, 1);

  owner->node->Parent()->SetActive(true);
  int cut = 0;
  owner->Start(owner->HideItself(), [&] { ++cut; });
  Loop::Run(1);
  EXPECT_EQ(owner->count, 1);
  // HideItself still had its part after the second wait to do, so it counts as cut short.
  EXPECT_EQ(cut, 1);

  // Hidden in its last step: nothing is left over.
  owner->SetActive(true);
  owner->Start(owner->HideAtTheEnd(), [&] { ++cut; });
  Loop::Run(1);
  EXPECT_EQ(owner->count, 2);
  EXPECT_EQ(cut, 1);
}

// What a scene owes as it ends may ask to leave again; the journey under way is the only one.
TEST_F(Scene, ALoadAskedForWhileASceneEndsStartsNoSecondJourney) {
  Assets::Provide("scenes/Leaving.json", R"({"children": [{"name": "leaving", "Diarist": {}}]})");
  Assets::Provide("scenes/Arrived.json", R"({"children": [{"name": "arrived", "Diarist": {}}]})");
  Scenes::LoadNow("Leaving");
  // Runs as Leaving ends, that is, in the middle of the journey to Arrived. Its request has to be
  // dropped, and three frames are enough for a second journey to show.
  Scenes::FindNode("leaving")->Get<Diarist>()->Owe(5, [] { Scenes::Load("Leaving"); });
  Scenes::Load("Arrived");
  NextFrames(3);
  EXPECT_EQ(Scenes::Current(), "Arrived");
  EXPECT_TRUE(Scenes::FindNode("arrived"));
}

TEST_F(Scene, FollowingAnEmptyHandleIsLoggedAndTheGameGoesOn) {
  Diarist* diarist = Make(R"({"name": "lonely", "Diarist": {}})")->Get<Diarist>();
  diarist->Start(diarist->FollowPartner());
  // Runs beside the failing routine on the same component, and must finish all the same.
  diarist->Start(diarist->Tick(1));
  Loop::Run(1);
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Diarist on lonely")));
  EXPECT_EQ(diarist->count, 1);
}

TEST_F(Scene, ACopyTakesCurrentValuesAndPointsAtItsOwnParts) {
  // The raw string needs the delimiter j because `Add(2)"` contains the two characters that would
  // end a plain one. `*` stands for the children, `#outside` for a node by name and `..` for the
  // parent.
  Node* root = Make(R"j({"name": "outside", "Diarist": {}, "children": [
      {"name": "row", "Diarist": {"rows": "*"}, "children": [
          {"name": "Partner", "Diarist": {"partner": "#outside", "onRing": ["..:Add(2)", "#outside:Add"]}}]}]})j");
  root->At<Diarist>("row")->count = 7;
  Node* copy = root->Find("row")->Clone(root);
  Diarist* inner = copy->At<Diarist>("Partner");
  // The row does not set `partner`, so it is filled from the child of that name; in the copy it
  // must be the copy's child. A reference to a node outside the copied part keeps its target.
  EXPECT_EQ(copy->Get<Diarist>()->partner, inner);
  EXPECT_THAT(copy->Get<Diarist>()->rows, ElementsAre(inner->node));
  EXPECT_EQ(inner->partner, root->Get<Diarist>());

  inner->onRing.Invoke(5.0);
  // The copy took over the 7 set after loading, and the fixed argument makes it 7 + 2 = 9. The
  // second action has no argument of its own and gets the event's 5, so outside goes from 0 to 5.
  EXPECT_EQ(copy->Get<Diarist>()->count, 9);
  EXPECT_EQ(root->At<Diarist>("row")->count, 7);
  EXPECT_EQ(root->Get<Diarist>()->count, 5);
}

// A table is read once, but a test that supplies it anew, or forgets what it supplied, has it read again.
TEST_F(Scene, ATableFollowsWhatIsSupplied) {
  const auto count = [] {
    const std::optional<Value> table = Value::OfFile("test/Counted");
    return table ? table->Member("count")->Int() : -1;
  };
  Assets::Provide("test/Counted.json", R"({"count": 1})");
  EXPECT_EQ(count(), 1);
  Assets::Provide("test/Counted.json", R"({"count": 2})");
  EXPECT_EQ(count(), 2);
  Assets::ForgetProvided();
  EXPECT_EQ(count(), -1);
}

TEST_F(Scene, TemplatesTakeParametersChildrenAndOverrides) {
  Assets::Provide("test/Shelf.json", R"j({
      "params": {"books": 2, "width": "=books * 100", "sign": null},
      "size": ["$width", 50], "Diarist": {"count": "$books"},
      "children": [{"repeat": "$books", "name": "Book${i + 1}", "position": ["=i * 100 - width / 2", 0]},
                   {"if": "$sign", "name": "$sign"}, {"name": "Drawer", "slot": true}]})j");
  const Node* shelf = Make(R"({"template": "test/Shelf", "books": 3, "override": {"Book2": {"scale": 2}, "Book1": null},
                               "children": [{"name": "Sock", "anchor": "fill", "margin": 4}]})");
  EXPECT_EQ(shelf->Size(), Vec2(300, 50));
  EXPECT_EQ(shelf->Get<Diarist>()->count, 3);
  // Three books are made, Book1 is removed by its null override and the null sign is left out,
  // which leaves Book2, Book3 and Drawer. The counter i starts at 0, so Book3 is at 2 * 100 - 300
  // / 2 = 50. Children given by the user of the template land in the slot.
  EXPECT_EQ(shelf->ChildCount(), 3);
  EXPECT_EQ(shelf->Find("Book3")->Position(), Vec3(50, 0, 0));
  EXPECT_EQ(shelf->Find("Book2")->LocalScale(), Vec3(2));
  EXPECT_EQ(shelf->Find("Sock")->Parent()->name, "Drawer");
}

TEST_F(Scene, ADamagedAssetNamesItsFileAndNodeAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("Nonsense": {})", "Nonsense"},
      {R"("Diarist": {"cuont": 1})", "cuont"},
      {R"("Diarist": {"count": "many"})", "count"},
      {R"("Diarist": {"partner": "Nobody"})", "Nobody"},
      {R"("Diarist": {"onRing": "Dance"})", "Dance"},
      {R"("template": "Absent")", "Absent"},
      {R"("style": "Baroque")", "Baroque"},
      {R"("anchor": "somewhere")", "somewhere"},
      {R"("postion": [1, 2])", "postion"},
      {R"("Image": {"sprite": "kit/nowhere"})", "kit/nowhere"},
      {R"("Text": {"key": "Menu/NOWHERE"})", "Menu/NOWHERE"},
  };
  // A lookup that knows no key makes the text case fail as a missing key. It is shared, so it is
  // reset after the loop.
  Text::SetLookup([](const std::string&) { return std::optional<std::string>(); });
  for (const auto& [keys, culprit] : cases) {
    const std::string name = std::string("test/Damaged") + culprit;
    Assets::Provide(name + ".json", std::string(R"({"children": [{"name": "Inner", )") + keys + "}]}");
    EXPECT_THAT([&] { Template::Load(name).Instantiate(); },
                testing::ThrowsMessage<AssetError>(
                    testing::AllOf(HasSubstr(name + ".json"), HasSubstr("/Inner"), HasSubstr(culprit))));
  }
  Text::SetLookup(nullptr);
  // A template that contains itself must end in an error and not in endless building.
  Assets::Provide("test/Endless.json", R"({"children": [{"template": "test/Endless"}]})");
  EXPECT_THROW(Template::Load("test/Endless").Instantiate(), AssetError);
  // Covers all the failures above: nodes built before the error was found must be gone.
  EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(Scene, LoadsHoldBackKeepAndAdd) {
  Assets::Provide("scenes/TestA.json", R"({"children": [{"name": "kept"}, {"name": "a"}]})");
  Assets::Provide("scenes/TestB.json", R"({"children": [{"name": "b"}]})");
  Scenes::LoadNow("TestA");
  Scenes::FindNode("kept")->KeepAcrossScenes();
  const auto load = Scenes::LoadInBackground("TestB");
  // The load gets as far as kReady and waits there; the old scene stays current for as long as
  // this is false.
  load->allowActivation = false;
  while (load->progress < SceneLoad::kReady) NextFrames();
  NextFrames(5);
  EXPECT_EQ(Scenes::Current(), "TestA");

  load->allowActivation = true;
  NextFrames();
  EXPECT_TRUE(load->isDone && Scenes::FindNode("kept") && Scenes::FindNode("b") && !Scenes::FindNode("a"));
  Scenes::Load("TestA", Scenes::Mode::Additive);
  NextFrames();
  EXPECT_TRUE(Scenes::FindNode("a") && Scenes::FindNode("b"));
}

TEST_F(Scene, PosesSurviveReparentingAndRectanglesFollowTheirParent) {
  Node* parent = Make(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2, "size": [200, 100], "children": [
      {"name": "Bar", "anchor": "top-fill", "size": [0, 20], "margin": [10, 0, 30, 0], "position": [0, -10]}]})");
  Node* thing = Make(R"({"position": [1, 2, 3], "rotation": [300, 0, 0]})");
  thing->SetParent(parent);
  EXPECT_LT(glm::distance(thing->Position(), Vec3(1, 2, 3)), 1e-4f);
  EXPECT_LT(glm::distance(thing->Euler(), Vec3(300, 0, 0)), 1e-2f);
  // A turn of 300 degrees about x is 60 degrees upwards, so forward is (0, sin 60°, cos 60°).
  EXPECT_LT(glm::distance(thing->Forward(), Vec3(0, 0.866f, 0.5f)), 1e-3f);
  EXPECT_LT(glm::distance(parent->Forward(), kRight), 1e-5f);

  parent->SetSize({400, 300});
  // The width is the parent's 400 less the margins 10 and 30. Unequal margins move the middle by
  // (10 - 30) / 2 = -10, and the height is the top edge at 150 less 10.
  EXPECT_EQ(parent->Find("Bar")->Size(), Vec2(360, 20));
  EXPECT_EQ(parent->Find("Bar")->LocalPosition(), Vec3(-10, 140, 0));
}

TEST_F(Scene, FixedStepsFollowGameTime) {
  static int steps = 0;
  // A step counts only if Delta reads as the fixed step during it, whatever the frame's length.
  // Two seconds at full speed give 100 steps and two at half speed 50. The counter is static
  // because the callback captures nothing.
  Loop::On(Loop::Phase::FixedStep, [] { steps += Clock::Delta() == Clock::kFixedStep; });
  Loop::Run(2);
  Clock::SetScale(0.5f);
  Loop::Run(2);
  EXPECT_EQ(steps, 150);
}

}  // namespace
