/*
 * Shows the portraits as a list of buttons and sends the player's pick to the server. ChangeThum
 * makes the buttons and keeps them, and each ChangeThumBtn draws itself by comparing its number
 * with Account::profileThum. A successful pick updates that number and then redraws the places
 * that show it.
 */
#include "screens/profile/ChangeThum.h"

#include "data/Account.h"
#include "engine/core/Format.h"
#include "engine/ui/Ui.h"
#include "net/api/Account.h"
#include "screens/profile/MyPagePopup.h"
#include "shell/home/Home.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(ChangeThum);
REGISTER_COMPONENT(ChangeThumBtn);

using OV::Data::Account;

void ChangeThum::Describe(Fields& fields) { fields.FIELD(button).FIELD(panelContents); }

void ChangeThum::InitList() {
  if (!thumList.empty()) {
    // Passing 0 redraws a button without changing its number, so the new selection shows without
    // making the buttons again.
    for (const Handle<ChangeThumBtn>& choice : thumList) choice->Init(0);
    return;
  }
  // The upper bound is included: a thumLimit of 10 would give numbers 1 to 11.
  for (int id = 1; id <= MainUIManager::thumLimit + 1; ++id) {
    ChangeThumBtn* choice = button.Instantiate(panelContents)->Get<ChangeThumBtn>();
    choice->node->name = Format("Thum{0}", id);
    choice->Init(id);
    thumList.emplace_back(choice);
  }
}

void ChangeThumBtn::Describe(Fields& fields) {
  fields.FIELD(imgThum).FIELD(imgFrame).FIELD(imgSelected).ACTION(OnRelease);
}

void ChangeThumBtn::Init(int id) {
  if (id > 0) thumId = id;
  MainUIManager::SetProfileThum(imgThum, thumId, Account::facebookId);
  // Exactly one of the two marks is shown: the selected mark on the current portrait, the plain
  // frame on the others.
  const bool current = thumId == Account::profileThum;
  imgSelected->node->SetActive(current);
  imgFrame->node->SetActive(!current);
}

void ChangeThumBtn::OnRelease() {
  OV::Http::Account::UpdateThum(thumId, Guard([this](int err, const std::string&) {
                                  if (err > 0) return;
                                  // Must come before the redraws below, which read it. Redrawing
                                  // the player's own page also takes it back to deck slot 1.
                                  Account::profileThum = thumId;
                                  MainUIManager* hub = MainUIManager::Instance();
                                  if (const auto chooser = hub->Find<ChangeThum>()) chooser->InitList();
                                  if (hub->homePage) hub->homePage->SetProfileThum();
                                  if (const auto own = hub->Find<MyPagePopup>(); own && own->node->IsActiveInScene())
                                    own->Redraw();
                                }));
}
