/*
 * Fills the static card of another player, and leaves the career figures to templates that take
 * the class as their argument.
 */
#include "data/RankingUserInfo.h"

#include "data/Career.h"
#include "data/Lists.h"

namespace OV::Data {

void RankingUserInfo::SetData(const Reply& json) {
  nick = json.Text("nick");
  level = json.Int("level");
  profileThum = json.Int("profileThum");
  facebookId = json.Text("facebookId");
  countryCode = json.Text("country_code");
  for (int slot = 1; slot <= std::ssize(deck); ++slot) {
    const auto id = [&](const char* key) { return json.Int(Numbered(key, slot)); };
    // Ids carry the slot number in every slot, but the levels of slot 1 use the bare key: "cLevel"
    // for slot 1, then "cLevel2" to "cLevel4".
    const auto itemLevel = [&](const char* key) { return slot == 1 ? json.Int(key) : id(key); };
    deck[slot - 1] = {id("characterId"),    itemLevel("cLevel"), id("golfclubId"),
                      itemLevel("gcLevel"), id("golfballId"),    itemLevel("gbLevel")};
  }
  ReadCareer<RankingUserInfo>(json);
}

int RankingUserInfo::totalFirstPlace() { return CountFirstPlaces<RankingUserInfo>(); }

}  // namespace OV::Data
