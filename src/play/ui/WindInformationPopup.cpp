/*
 * Pops its panel in whenever it is enabled, and on closing stores a 1 in the settings, which
 * WasRead checks to tell whether it was closed before.
 */
#include "play/ui/WindInformationPopup.h"

#include "play/ui/Display.h"
#include "services/Settings.h"

using namespace Display;

REGISTER_COMPONENT(WindInformationPopup);

namespace {

constexpr char kReadSetting[] = "Wind";

}  // namespace

bool WindInformationPopup::WasRead() { return Settings::GetInt(kReadSetting) != 0; }

void WindInformationPopup::Describe(Fields& fields) { fields.FIELD(_popup).ACTION(OnCloseBTN); }

void WindInformationPopup::OnEnable() { PopIn(_popup, 0.3f); }

void WindInformationPopup::OnCloseBTN() {
  Settings::SetInt(kReadSetting, 1);
  SetActive(false);
}
