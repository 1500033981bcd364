/*
 * Fills a fixed row of four slots from one tour's record, hiding the slots beyond its reward
 * count.
 */
#include "screens/tours/AddRewardPopup.h"

#include "engine/ui/Ui.h"
#include "shell/hub/LobbySprites.h"

REGISTER_COMPONENT(AddRewardPopup);

void AddRewardPopup::Describe(Fields& fields) { fields.FIELD(objs); }

void AddRewardPopup::Init(const OV::Data::TourInfo& info) {
  for (int i = 0; i < std::ssize(objs); ++i) {
    objs[i]->SetActive(i < info.AddRewardTotalCount());
    if (!objs[i]->IsActive()) continue;
    objs[i]->At<Image>("Chest")->sprite =
        LobbySprites::OrNeutral(LobbySprites::LoadThumSprite(SpriteKind::SpriteChestSmall, info.Boxes()[i]));
    objs[i]->At<Text>("Hole/Value")->SetText(info.Add_reward()[i]);
    // The count alone decides the marks: with rewardChestCount 2, slots 0 and 1 are checked.
    objs[i]->Find("Check")->SetActive(i < info.rewardChestCount);
  }
}
