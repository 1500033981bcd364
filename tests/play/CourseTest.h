#pragma once
// A hole made of a few pieces, played on the range.

#include <fmt/format.h>

#include "harness/Range.h"
#include "support/SceneTest.h"

#include "play/shot/Ball.h"
#include "play/shot/BasePlayer.h"

class CourseTest : public SceneTest {
 protected:
  // A long lawn with the cup at its far end, and these pieces on it.
  void Build(const std::string& pieces) {
    BuildBare(R"({ "template": "Green", "from": 10, "to": 200, "cup": 190 })" + (pieces.empty() ? "" : "," + pieces));
  }
  void BuildBare(const std::string& pieces) {
    range.emplace(Template::FromText(R"({ "template": "Hole", "pieces": [)" + pieces + "] }"));
    range->Open();
  }

  // Starts a stroke with the ball already on its way.
  void Throw(Vec3 from, Vec3 velocity) {
    range->Launch({});
    TheBall().node->SetPosition(from);
    TheBall().rigidBody->velocity = velocity;
  }
  Range::Outcome Drop(float z) {
    Throw({0, 10, z}, Vec3(0));
    return range->Finish();
  }

  Ball& TheBall() const { return range->TheBall(); }
  Node* Piece(std::string_view path) const { return range->Side().Find(path); }
  template <class T>
  T* The() const {
    return range->Side().GetInChildren<T>(true);
  }

  void TearDown() override {
    range.reset();
    SceneTest::TearDown();
  }

  std::optional<Range> range;
};
