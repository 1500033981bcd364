/*
 * Shows the tutorial's hints over the lobby and moves on as its buttons are pressed. Init fills
 * the tour card, and ShowSteps turns a step number into the hint to show or hide. The chest step
 * also lifts the slot it points at above the overlay, and OnDisable puts it back. PlayOnClick
 * swaps the play hint for the tour hint, and ChapterOnClick closes the overlay.
 */
#include "shell/tutorial/UITutorial.h"

#include "data/Account.h"
#include "data/Box.h"
#include "data/Tour.h"
#include "engine/ui/Canvas.h"
#include "foundation/qxUtil.h"
#include "screens/chest/SlotChest.h"
#include "screens/tours/TourList.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(UITutorial);

namespace {

constexpr int kChestStep = 1, kPlayStep = 2, kBagStep = 3, kCardStep = 10, kEquipStep = 11, kLevelUpStep = 12;
constexpr float kHandDelay = 0.1f;  // seconds

// The chest that the player can get on with now: the one that is unlocking, if they can pay for it, or else the first.
const OV::Data::BoxInfo* ChestToPointAt() {
  const OV::Data::BoxInfo* first = nullptr;
  for (const OV::Data::BoxInfo& box : OV::Data::Box::list) {
    if (box.boxId == 0) continue;
    // An unlocking chest decides the answer even if a locked one came earlier in the list: with 5
    // gems and a price of 12 the result is null, not the locked chest, and the overlay closes.
    if (!box.isLock) return std::cmp_less(OV::Data::Account::gem, SlotChest::GemPrice(box)) ? nullptr : &box;
    if (!first) first = &box;
  }
  return first;
}

}  // namespace

bool UITutorial::OwesFirstCourse() {
  using OV::Data::Account;
  if (Account::tutorial_step == kPlayStep) return true;  // the offer's step was lost on the way
  const auto& tours = OV::Data::Tour::list;
  return Account::IsTutorialDone() && Account::tutorial_reward > 0 && !tours.empty() && tours.front().playCount == 0;
}

void UITutorial::Describe(Fields& fields) {
  fields.FIELD(stepObjects)
      .FIELD(backObject)
      .FIELD(tutorialStep3HandObj)
      .FIELD(chestHand)
      .FIELD(unlockHint)
      .FIELD(openHint)
      .FIELD(chList);
  fields.ACTION(BagClick).ACTION(PlayOnClick).ACTION(ChapterOnClick);
}

void UITutorial::Init() {
  SetActive(true);
  if (!OV::Data::Tour::list.empty()) chList->SetInfo(OV::Data::Tour::list.front());
}

void UITutorial::ShowSteps(int isStep, bool show) {
  SetActive(show);
  backObject->SetActive(isStep >= kChestStep);
  if (isStep == kChestStep) {
    stepObjects[kChestHint]->SetActive(show);
    if (show) PointAtChest();
  } else if (isStep == kPlayStep) {
    if (show) stepObjects[kPlayHint]->SetActive(true);
  } else if (isStep == kCardStep) {
    stepObjects[kCardHint]->SetActive(show);
    qxUtil::DelayCallback(kHandDelay, Guard([this, show] {
                            tutorialStep3HandObj->SetParent(node);
                            tutorialStep3HandObj->SetActive(show);
                          }));
  } else if (isStep >= kBagStep) {
    // Step 10 is caught above, so 11 picks the equip hint, 12 the level-up hint, and any other
    // number from 3 up the bag hint.
    stepObjects[isStep == kEquipStep ? kEquipHint : isStep == kLevelUpStep ? kLevelUpHint : kBagHint]->SetActive(show);
  }
}

// With no chest to get on with, or away from home, the overlay would be a trap.
void UITutorial::PointAtChest() {
  const OV::Data::BoxInfo* box = ChestToPointAt();
  const Handle<SlotChest> slot = box ? MainUIManager::Instance()->homePage->Slot(box->slotId) : nullptr;
  // ShowSteps has already switched the overlay on, so leaving without a slot must switch it off
  // again.
  if (!slot || !slot->IsRunning()) return SetActive(false);
  liftedSlot = slot->node->Get<Canvas>();
  liftedSlot->order = 1;
  Vec3 fingertip = chestHand->Position();
  // Only x moves, so the hand keeps its own height whichever slot it points at.
  fingertip.x = slot->node->Position().x;
  chestHand->SetPosition(fingertip);
  unlockHint->SetActive(box->isLock);
  openHint->SetActive(!box->isLock);
}

void UITutorial::OnDisable() {
  if (liftedSlot) liftedSlot->order = 0;
}

void UITutorial::BagClick() {
  // The bag step does not touch the card step's hand and hint, so they are hidden separately
  // below.
  ShowSteps(kBagStep, true);
  tutorialStep3HandObj->SetActive(false);
  stepObjects[kCardHint]->SetActive(false);
}

void UITutorial::PlayOnClick() {
  ++step1index;
  stepObjects[kPlayHint]->SetActive(false);
  stepObjects[kTourHint]->SetActive(true);
}

void UITutorial::ChapterOnClick() {
  SetActive(false);
  backObject->SetActive(false);
}
