/*
 * Drops, names and opens one chest at a time. Models are made on first use and kept in
 * chestObjects, and current says which one the later calls act on.
 */
#include "screens/reward/RewardChest.h"

#include "data/Box.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "foundation/effects/TwinklEffect.h"

REGISTER_COMPONENT(RewardChest);

namespace {

constexpr int kMagicChest = 6;

}  // namespace

void RewardChest::Describe(Fields& fields) { fields.FIELD(stage).FIELD(unknownChest).FIELD(nameBar).FIELD(nameTxt); }

void RewardChest::Drop(int chestId, bool named) {
  current = chestId;
  // An id without a template keeps an empty entry, so it is tried again on the next drop and shown
  // as the unknown chest; other uses of the map must allow for null.
  if (!chestObjects[current]) {
    if (const Template model = Template::Load(Format("Chest{0}", current)))
      chestObjects[current] = model.Instantiate(stage);
  }
  for (const auto& [id, model] : chestObjects) {
    if (model) model->SetActive(id == current);
  }
  unknownChest->SetActive(!chestObjects[current]);
  ShowName(named);
  SetActive(true);
  Play("Result_Drop_Ani");
}

// Only a chest that the game knows has a name.
void RewardChest::ShowName(bool show) {
  const std::string name = chestObjects[current] ? OV::Data::ChestName(current) : "";
  nameTxt->SetText(name);
  nameBar->SetActive(show && !name.empty());
}

// The chest flashes white as the lid bursts open.
void RewardChest::Open() {
  // Chest 3 plays Result_TapOpen_Ani_003; chest 6 has a clip name of its own.
  Play(current == kMagicChest ? "Result_TapOpen_Ani_M" : Format("Result_TapOpen_Ani_00{0}", current));
  if (const Node* model = chestObjects[current]) {
    if (TwinklEffect* flash = model->Get<TwinklEffect>()) flash->ShowEffect();
  }
}

void RewardChest::Play(const std::string& clip) {
  if (const Node* model = chestObjects[current]) Handle(model->GetInChildren<Animator>())->Play(clip);
}
