/*
 * Rebuilds the mail list from a reply, or keeps it when "list" is absent.
 */
#include "data/MailBox.h"

#include "data/Lists.h"

namespace OV::Data {

void MailBox::SetData(const Reply& json) {
  RefillIfPresent(list, json["list"], [](MailInfo& mail, const Reply& row) {
    mail = {row.Int("seq"), row.Text("msg"), row.LocalTime("time")};
  });
}

}  // namespace OV::Data
