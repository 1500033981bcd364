// The gift box, gift codes and mail. Both lists show the newest first.
#include "localserver/game/Grant.h"
#include "localserver/game/calls/Calls.h"

namespace LocalServer {
namespace {

// Takes the gift or mail that the call's "seq" names out of its list.
template <class Entry>
Entry Take(const Call& call, std::vector<Entry>& entries) {
  const auto found = std::ranges::find(entries, call.form.Integer("seq", 0, INT_MAX), &Entry::seq);
  Require(found != entries.end(), Error::NotFound);
  // Moved out first, because erasing destroys the element and `found` with it.
  Entry entry = std::move(*found);
  entries.erase(found);
  return entry;
}

Json Gifts(Call& call) {
  Json list = Json::array();
  // New gifts are expected at the end of the list, so walking it backwards gives the order shown.
  for (auto gift = call.player.gifts.rbegin(); gift != call.player.gifts.rend(); ++gift) {
    list.push_back({{"seq", gift->seq},
                    {"title", call.Text(gift->title)},
                    {"type", gift->reward.type},
                    {"num", gift->reward.num},
                    {"param", gift->reward.param},
                    {"time", DateText(gift->sentAt)}});
  }
  return {{"list", std::move(list)}};
}

Json GiftCount(Call& call) { return {{"giftCount", call.player.gifts.size()}}; }

Json ClaimGift(Call& call) {
  // The gift leaves the list before it is granted, so the same "seq" finds nothing the next time
  // and cannot pay twice.
  const Gift gift = Take(call, call.player.gifts);
  return Grant(call).Add(gift.reward).Reply({{"giftId", gift.seq}});
}

Json RedeemCode(Call& call) {
  const auto code = call.settings.giftCodes.find(call.form.Text("code"));
  // An unknown code stops here, before it could enter the player's set of used codes.
  Require(code != call.settings.giftCodes.end(), Error::NotFound);
  // The set belongs to the player, so a code works once for each player and stays open to others.
  Require(call.player.giftCodes.insert(code->first).second, Error::AlreadyClaimed);
  return Grant(call).Add(code->second).Reply();
}

Json Mails(Call& call) {
  Json list = Json::array();
  for (auto mail = call.player.mail.rbegin(); mail != call.player.mail.rend(); ++mail) {
    list.push_back({{"seq", mail->seq}, {"msg", call.Text(mail->text)}, {"time", DateText(mail->sentAt)}});
  }
  return {{"list", std::move(list)}};
}

// Take returns the removed mail, whose "seq" tells the client which row to drop.
Json DeleteMail(Call& call) { return {{"seq", Take(call, call.player.mail).seq}}; }

}  // namespace

void AddInboxCalls(Routes& routes) {
  routes["/giftbox/getList"] = {Gifts};
  routes["/giftbox/getGiftCount"] = {GiftCount};
  routes["/giftbox/getGift"] = {ClaimGift};
  routes["/giftbox/getCodeGift"] = {RedeemCode};
  routes["/notice/getMailBox"] = {Mails};
  routes["/notice/deleteMailBox"] = {DeleteMail};
}

}  // namespace LocalServer
