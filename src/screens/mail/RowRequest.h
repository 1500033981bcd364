#pragma once
// The one request an inbox row makes, a gift's claim or a notice's deletion. Its button is taken while the server
// answers; a refusal gives the button back for another try, says why, and leaves the row where it is.

#include <string>

#include "engine/ui/Ui.h"
#include "net/api/Callback.h"
#include "shell/hub/MainUIManager.h"

// Takes `button` now. `agreed` runs once the server has done it, and the lobby's alarms are refreshed after.
template <class Agreed>
OV::Http::HttpResponseCallback RowRequest(const Handle<Button>& button, Agreed agreed) {
  button->interactable = false;
  return [button, agreed](int err, const std::string&) {
    const auto hub = MainUIManager::Instance();
    if (err > 0) {
      button->interactable = true;
      if (hub) hub->ShowIfError(err);
      return;
    }
    agreed();
    if (hub) hub->UpdateAlarm();
  };
}
