/*
 * Sends the gift box calls and applies their replies: a listing fills Data::GiftBox, while a
 * collected gift is granted.
 */
#include "net/api/GiftBox.h"

#include "data/GiftBox.h"
#include "net/api/Call.h"

namespace OV::Http {

void GiftBox::GetGiftList(HttpResponseCallback callback) {
  Call("/giftbox/getList", {}, GiftBoxRes::GetGiftList, std::move(callback));
}

void GiftBox::GetGiftCount(HttpResponseCallback callback) {
  // No reply method is given, so the count reaches only the caller's callback.
  Call("/giftbox/getGiftCount", {}, nullptr, std::move(callback));
}

void GiftBox::GetGift(int giftId, HttpResponseCallback callback) {
  Call("/giftbox/getGift", {{"seq", giftId}}, GiftBoxRes::GetGift, std::move(callback));
}

void GiftBox::GetCodeGift(const std::string& code, HttpResponseCallback callback) {
  Call("/giftbox/getCodeGift", {{"code", code}}, GiftBoxRes::GetCodeGift, std::move(callback));
}

void GiftBoxRes::GetGiftList(const Reply& reply) { Data::GiftBox::SetData(reply); }

void GiftBoxRes::GetGift(const Reply& reply) {
  // The id is read from the reply, under "giftId", although the request sent it as "seq".
  Data::GiftBox::Remove(reply.Int("giftId"));
  GrantAfresh(reply);
}

void GiftBoxRes::GetCodeGift(const Reply& reply) { GrantAfresh(reply); }

}  // namespace OV::Http
