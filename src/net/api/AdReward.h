/*
 * Declares the ad reward requests and the handlers for their replies. A caller uses AdReward only;
 * the matching function of AdRewardRes is passed along with the request and has updated the data
 * by the time the callback runs.
 */
#pragma once
// Rewards and chests that are free, or paid for with a watched ad. Every reply also refreshes the cool-downs.

#include "net/api/Callback.h"

namespace OV::Http {

class AdReward {
 public:
  static void GetInfo(HttpResponseCallback callback);
  static void GetFreeReward(HttpResponseCallback callback);
  static void GetAdReward(HttpResponseCallback callback);
  static void GetFreeBox(HttpResponseCallback callback);
  static void GetAdBox(HttpResponseCallback callback);
  static void GetOneMoreBox(HttpResponseCallback callback);
  // Has no handler of its own: its reply goes to AdRewardRes::GetOneMoreBox.
  static void GetTutoOneMoreBox(HttpResponseCallback callback);
  static void IncreaseAdEntranceTicket(HttpResponseCallback callback);
  static void UseAdEntranceTicket(HttpResponseCallback callback);
  static void GetFlyingReward(int itemId, HttpResponseCallback callback);
};

// Handlers run for good replies only, so a failed request leaves the rewards and the ad state
// untouched.
class AdRewardRes {
 public:
  static void GetInfo(const Reply& reply);
  static void GetFreeReward(const Reply& reply);
  static void GetAdReward(const Reply& reply);
  static void GetFreeBox(const Reply& reply);
  static void GetAdBox(const Reply& reply);
  static void GetOneMoreBox(const Reply& reply);
  static void IncreaseAdEntranceTicket(const Reply& reply);
  static void UseAdEntranceTicket(const Reply& reply);
  static void GetFlyingReward(const Reply& reply);
};

}  // namespace OV::Http
