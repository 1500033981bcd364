#pragma once
// The roulette: asking for its wheels, and taking the prize of one.

#include "net/api/Callback.h"

namespace OV::Http {

class Spin {
 public:
  static void GetInfo(HttpResponseCallback callback);
  static void GetPVPSpin(HttpResponseCallback callback);
  static void GetFreeReward(bool twiceReward, HttpResponseCallback callback);  // twice after an ad
  static void GetGemReward(bool twiceReward, HttpResponseCallback callback);
};

class SpinRes {
 public:
  static void GetInfo(const Reply& reply);
  static void GetPVPSpin(const Reply& reply);
  static void GetFreeReward(const Reply& reply);
  static void GetGemReward(const Reply& reply);
};

}  // namespace OV::Http
