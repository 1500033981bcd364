/*
 * Stores the notice's id and text; missing keys give 0 and empty text.
 */
#include "data/NoticeInfo.h"

#include "data/Reply.h"

namespace OV::Data {

void NoticeInfo::SetData(const Reply& json) {
  bannerId = json.Int("popupid");
  desc = json.Text("desctxt");
}

}  // namespace OV::Data
