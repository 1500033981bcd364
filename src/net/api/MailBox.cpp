/*
 * Fetches the mail list into Data::MailBox and deletes single mails from it.
 */
#include "net/api/MailBox.h"

#include "data/MailBox.h"
#include "net/api/Call.h"

namespace OV::Http {

void MailBox::GetMailBox(HttpResponseCallback callback) {
  Call("/notice/getMailBox", {}, MailBoxRes::GetMailBox, std::move(callback));
}

void MailBox::DeleteMailBox(int seq, HttpResponseCallback callback) {
  Call("/notice/deleteMailBox", {{"seq", seq}}, MailBoxRes::DeleteMailBox, std::move(callback));
}

void MailBoxRes::GetMailBox(const Reply& reply) { Data::MailBox::SetData(reply); }

void MailBoxRes::DeleteMailBox(const Reply& reply) {
  // Uses the "seq" that the reply names, so a mail leaves the list only once the server has
  // answered. If no mail matches, the list stays as it is.
  std::erase_if(Data::MailBox::list, [seq = reply.Int("seq")](const Data::MailInfo& mail) { return mail.seq == seq; });
}

}  // namespace OV::Http
