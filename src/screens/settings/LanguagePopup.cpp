#include "screens/settings/LanguagePopup.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"

REGISTER_COMPONENT(LanguagePopup);
REGISTER_COMPONENT(LanguageList);

void LanguagePopup::Describe(Fields& fields) { fields.FIELD(languageList).FIELD(panelInfo).FIELD(button); }

void LanguagePopup::OnEnable() {
  if (panelInfo->ChildCount() > 0) return;
  for (const std::string& code : languageList) {
    LanguageList* choice = button.Instantiate(panelInfo)->Get<LanguageList>();
    choice->node->name = code;
    choice->localCode = code;
    choice->text->SetText(Localized("Setting_Lang", "LANGUAGE_" + code));
    // The lobby is built again for every choice, so the current language is marked once.
    if (code == qxJsonTable::getLocalCode()) choice->node->Get<Image>()->SetSprite("kit/button_green");
  }
}

void LanguageList::Describe(Fields& fields) { fields.FIELD(localCode).FIELD(text).ACTION(OnClick); }

// The data that the boot loaded stays as it is; only the lobby is built again, in the new language.
void LanguageList::OnClick() {
  qxJsonTable::setLocalCode(localCode);
  Tween::KillAll();
  Scenes::Load("UI");
}
