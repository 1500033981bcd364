#pragma once
// Steps the match's physics, and draws the aim preview: the free flight of a dummy ball in a world of its own.

#include <vector>

#include "engine/scene/Template.h"
#include "foundation/Singleton.h"

class PhysicsWorld;
class WorldLine;

class PredictionManager : public Singleton<PredictionManager> {
 public:
  int maxIterations = 0;  // physics steps of a preview, and so its points

  void Describe(Fields& fields) override;

  // The force is `forward` times `power`. Does nothing while the line is hidden, or for the same aim as before.
  void predict(Vec3 currentPosition, Vec3 forward, float power);
  void ShowLine(bool show);
  void SetColor(Color color);
  const std::vector<Vec3>& Points() const;

  void copyAllObstacles();
  void killAllObstacles();

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  Template ball;
  Handle<Node> obstacles;
  Handle<PhysicsWorld> predictionScene;
  Handle<WorldLine> lineRenderer;
  std::vector<Handle<Node>> dummyObstacles;
  bool isReady = false;
  Vec3 beginForward{0};
  float afterpower = 0;
};
