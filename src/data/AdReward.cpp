/*
 * Keeps the ad and free offers up to date from replies that may hold only some of their parts. The
 * two reward tables and the "info" object are handled independently, so a reply with one table
 * leaves the rest alone.
 */
#include "data/AdReward.h"

#include "data/Lists.h"

namespace OV::Data {

void AdReward::SetData(const Reply& json) {
  RefillIfPresent(list, json["table"], [](AdRewardInfo& entry, const Reply& row) {
    // This table names its parameter column "PARM", which the shared reader has to be told; the
    // flying rewards below use its default.
    entry.SetData(row, "PARM");
    entry.adType = row.Int("FREEADS");
    entry.available = row.Bool("available");
  });
  RefillIfPresent(flyingRewardTable, json["flyingRewardTable"], [](AdRewardInfo& entry, const Reply& row) {
    entry.SetData(row);
    entry.available = row.Bool("available");
  });

  const Reply info = json["info"];
  if (!info) return;
  // Builds both keys from the offer's name: "freeBox" reads "freeBoxRemainTime" and
  // "freeBoxAvailable". Without an end date the earlier one stays, while the flag is read each
  // time.
  const auto readOffer = [&info](const std::string& offer, std::string& remainTime, bool& available) {
    if (const Reply end = info[offer + "RemainTime"]) remainTime = end.LocalTime();
    available = info.Bool(offer + "Available");
  };
  freeRewardRemainTime = info.LocalTime("freeRewardRemainTime");
  adRewardRemainTime = info.LocalTime("adRewardRemainTime");
  readOffer("freeBox", freeBoxRemainTime, freeBoxAvailable);
  readOffer("adBox", adBoxRemainTime, adBoxAvailable);
  readOffer("oneMoreBox", oneMoreBoxRemainTime, oneMoreBoxAvailable);
  readOffer("adEntrance", adEntranceRemainTime, adEntranceAvailable);
  oneMoreBoxCount = info.Int("oneMoreBoxCount");
  oneMoreBoxMaxCount = info.Int("oneMoreBoxMaxCount");
  adEntranceCount = info.Int("adEntranceCount");
  adEntranceMaxCount = info.Int("adEntranceMaxCount");
  adEntranceTicket = info.Int("adEntranceTicket");
}

// True as soon as one entry is available; FindBy gives null when there is none, also for an empty
// table.
bool AdReward::IsAvailableFlyingReward() { return FindBy(flyingRewardTable, &AdRewardInfo::available, true); }

}  // namespace OV::Data
