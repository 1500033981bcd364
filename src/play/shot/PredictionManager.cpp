/*
 * Takes over physics stepping: OnStart turns the automatic kind off, so the main world moves only
 * through OnFixedStep, while predict runs its own world many steps ahead within one call. Each
 * preview pushes a new dummy ball once and records its position after every step as a point of the
 * line.
 */
#include "play/shot/PredictionManager.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldLine.h"
#include "play/director/GameManager.h"
#include "play/director/PlayerDataController.h"
#include "play/shot/Ball.h"
#include "play/shot/BasePlayer.h"

REGISTER_COMPONENT(PredictionManager);

namespace {

constexpr Vec3 kSlingOffset{0, 0, -2.09f};  // the sling stands as far the other way

}  // namespace

void PredictionManager::Describe(Fields& fields) {
  Singleton::Describe(fields);
  fields.FIELD(ball).FIELD(predictionScene).FIELD(lineRenderer).OPTIONAL_FIELD(obstacles);
}

void PredictionManager::OnStart() {
  PhysicsWorld::SetAutomatic(false);
  maxIterations = PlayerDataController::instance()->GetGuideLine();
}

void PredictionManager::OnFixedStep() { PhysicsWorld::Main().Step(); }

void PredictionManager::predict(Vec3 currentPosition, Vec3 forward, float power) {
  // A finger held still costs nothing; without this test each frame would simulate the whole
  // flight again.
  if (!isReady || (forward == beginForward && power == afterpower)) return;
  beginForward = forward;
  afterpower = power;

  Node* dummy = ball.Instantiate(currentPosition, kNoRotation, predictionScene->node);
  dummy->Get<Body>()->AddForce(forward * power);
  const Vec3 tee = GameManager::Instance->_player->_ballscript->node->Position();
  lineRenderer->points.clear();
  for (int i = 0; i < maxIterations; ++i) {
    predictionScene->Step();
    // Moves the flight from the sling to the tee: with the sling at (0, 0, 2.09), a dummy still at
    // its start would give the tee itself.
    lineRenderer->points.push_back(tee + dummy->Position() + kSlingOffset);
  }
  dummy->SetActive(false);
  dummy->Destroy();
}

void PredictionManager::ShowLine(bool show) {
  isReady = show;
  lineRenderer->SetEnabled(show);
  if (!show) afterpower = 0;  // the tee or the line's length may be another by the next pull
}

void PredictionManager::SetColor(Color color) { lineRenderer->stroke.color = color; }

const std::vector<Vec3>& PredictionManager::Points() const { return lineRenderer->points; }

void PredictionManager::copyAllObstacles() {
  if (!obstacles) return;
  for (const Node* obstacle : obstacles->Children()) {
    if (!obstacle->Get<Collider>()) continue;
    Node* copy = obstacle->Clone(obstacle->Position(), obstacle->Rotation(), predictionScene->node);
    // The copy is there to be hit, not seen.
    if (Mesh* mesh = copy->Get<Mesh>()) mesh->SetEnabled(false);
    dummyObstacles.push_back(copy);
  }
}

void PredictionManager::killAllObstacles() {
  // The exchange empties the list first, so a second call finds nothing to destroy.
  for (Node* copy : std::exchange(dummyObstacles, {})) {
    if (copy) copy->Destroy();
  }
}
