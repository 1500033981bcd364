/*
 * Refills the emoji list from a reply, with ownership stored as availability.
 */
#include "data/Emoji.h"

#include "data/Lists.h"

namespace OV::Data {

void Emoji::SetData(const Reply& json) {
  RefillIfPresent(list, json["emoji"], [](EmojiInfo& emoji, const Reply& row) {
    emoji = {row.Int("ID"), row.Bool("owned")};
  });
}

}  // namespace OV::Data
