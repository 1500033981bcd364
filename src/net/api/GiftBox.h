#pragma once
// The gift box: listing gifts, and collecting one by its id or by a code.

#include "net/api/Callback.h"

namespace OV::Http {

class GiftBox {
 public:
  static void GetGiftList(HttpResponseCallback callback);
  static void GetGiftCount(HttpResponseCallback callback);
  static void GetGift(int giftId, HttpResponseCallback callback);
  static void GetCodeGift(const std::string& code, HttpResponseCallback callback);
};

class GiftBoxRes {
 public:
  static void GetGiftList(const Reply& reply);
  static void GetGift(const Reply& reply);
  static void GetCodeGift(const Reply& reply);
};

}  // namespace OV::Http
