/*
 * Lets the player type a new nick, confirm it and send it to the server. OnOk cuts the text and
 * asks for a yes, the yes sends the request, and OnChanged handles the reply. The stored account
 * changes only after the server accepts.
 */
#include "screens/profile/ChangeNick.h"

#include "data/Account.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "foundation/qxJsonTable.h"
#include "net/api/Account.h"
#include "shell/hub/MainUIManager.h"
#include "shell/popup/MessagePopup.h"

REGISTER_COMPONENT(ChangeNick);

void ChangeNick::Describe(Fields& fields) { fields.FIELD(input).ACTION(OnOk); }

void ChangeNick::OnEnable() { input->SetText(""); }

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. The cut falls
// where the eleventh character starts, so none is split: eleven two-byte letters are cut at byte
// 20.
std::string ChangeNick::Cut(const std::string& nick) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < nick.size(); ++at) {
    const bool startsCharacter = (static_cast<unsigned char>(nick[at]) & 0xc0) != 0x80;
    if (startsCharacter && characters++ == kLongestNick) return nick.substr(0, at);
  }
  return nick;
}

void ChangeNick::OnOk() {
  // The cut text is copied into both callbacks, so the nick sent is the one the player was shown.
  const std::string newNick = Cut(input->GetText());
  MainUIManager::Instance()->OpenPopupMessageYesNo(
      newNick + "\n\n" + Localized("Main_Lang", "CHANGE_NICK_DES3"), Guard([this, newNick] {
        OV::Http::Account::ChangeNick(newNick,
                                      Guard([this, newNick](int err, const std::string&) { OnChanged(newNick, err); }));
      }));
}

void ChangeNick::OnChanged(const std::string& newNick, int err) {
  MainUIManager* hub = MainUIManager::Instance();
  // On an error the editor stays open and the stored nick is untouched.
  if (err > 0) return hub->OpenPopupMessage(MessagePopup::ErrorText(err));
  OV::Data::Account::nick_unique = OV::Data::Account::nick_open = OV::Data::Account::nick = newNick;
  PopUpController::Of(this)->ClosePopup();
  hub->OpenPopupMessage(Localized("Main_Lang", "COMPLETE_POP"));
}
