/*
 * Draws one gift row and carries out its claim. SetInfo finds the gift by id and copies what the
 * row needs, and Draw turns that into a picture, a count and an age. The claim goes through
 * RowRequest, which runs DeleteGift once the server agrees. From there currency flies to the top
 * bar while the row collapses and the tab is rebuilt; other rewards remove the row at once and
 * open the reveal.
 */
#include "screens/mail/GiftList.h"

#include "data/GiftBox.h"
#include "data/Reward.h"
#include "engine/ui/Ui.h"
#include "foundation/Dates.h"
#include "foundation/qxJsonTable.h"
#include "foundation/qxUtil.h"
#include "net/api/GiftBox.h"
#include "screens/mail/GiftBox.h"
#include "screens/mail/RowRequest.h"
#include "shell/hub/MainUIManager.h"

REGISTER_COMPONENT(GiftList);

using OV::Data::RewardType;

namespace {

constexpr float kItemScale = 0.67f, kGoldScale = 0.5f, kEmojiScale = 1.5f;
constexpr float kFrameRoom = 130;  // the widest a picture may be drawn inside the row's 150-unit frame
constexpr float kFlyOffset = 30;   // right of the claim button
constexpr float kCollapseRise = 80, kCollapseSeconds = 0.5f, kRebuildAfter = 0.7f;

int CalendarMonth(const DateTime& time) {
  // The day count is moved onto the system clock's days, which the calendar type accepts; the
  // count itself doesn't change.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  return static_cast<int>(unsigned{std::chrono::year_month_day(std::chrono::sys_days(day.time_since_epoch())).month()});
}

}  // namespace

void GiftList::Describe(Fields& fields) {
  fields.FIELD(img).FIELD(messageTxt).FIELD(countTxt).FIELD(timeTxt).FIELD(getButton);
  fields.ACTION(OnGetRelease);
}

// What the two numbers mean depends on the type. Draw passes the gift's count as param2, so for a
// skin or an emoji that count helps to pick the picture. A param of 0 is read as 1, and a type
// with no case of its own gets a ball.
Sprite GiftList::GetMySprite(RewardType type, int param, int param2) {
  if (param == 0) param = 1;
  switch (type) {
    case RewardType::Gem: return MainUIManager::LoadSprite(SpriteKind::SpriteGemIcon);
    case RewardType::Gold: return MainUIManager::LoadSprite(SpriteKind::SpriteCoinIcon);
    case RewardType::Box: return MainUIManager::LoadThumSprite(SpriteKind::SpriteChestSmall, param);
    case RewardType::Character: return MainUIManager::LoadThumSprite(SpriteKind::SpriteCharacter, param);
    case RewardType::GolfClub: return MainUIManager::LoadThumSprite(SpriteKind::SpriteClub, param);
    case RewardType::SkinBoxTicket: return MainUIManager::LoadSprite(SpriteKind::SpriteThumMagicTicket);
    case RewardType::LuckyshotTicket: return MainUIManager::LoadSprite(SpriteKind::SpriteThumLuckyTicket);
    case RewardType::CharacterSkin: return MainUIManager::LoadSpriteCharacterSkin(param2, param);
    case RewardType::Emoji: return MainUIManager::LoadSpriteEmoji(param, param2);
    default: return MainUIManager::LoadThumSprite(SpriteKind::SpriteBall, param);
  }
}

std::string GiftList::AgeText(const std::string& sentAt) {
  const std::optional<DateTime> sent = Dates::Parse(sentAt);
  if (!sent) return "";
  const DateTime now = Dates::Now();
  // The remainder wraps the year: December gives 12 % 12 + 1 = 1, January, and March gives 4.
  if (CalendarMonth(now) == CalendarMonth(*sent) % 12 + 1) return "";
  const SpanParts age = Dates::Split(now - *sent);
  // Each value is a running total, not a remainder: 1 day and 3 hours make 27 hours. Only the
  // largest unit that reaches 1 is shown.
  const int days = age.days, hours = days * 24 + age.hours, minutes = hours * 60 + age.minutes;
  if (days >= 1) return Localized("Main_Lang", "TIMER_D", days);
  if (hours >= 1) return Localized("Main_Lang", "TIMER_H", hours);
  // A gift dated ahead of this clock reads as 0 minutes.
  return Localized("Main_Lang", "TIMER_M", std::max(minutes, 0));
}

void GiftList::SetInfo(int id) {
  const auto& gifts = OV::Data::GiftBox::list;
  const auto gift = std::ranges::find(gifts, id, &OV::Data::GiftInfo::giftId);
  // An unknown id leaves the row as it was.
  if (gift == gifts.end()) return;
  myId = id;
  myType = gift->type;
  myCount = gift->num;
  myParam = gift->param;
  Draw(gift->title, gift->time);
}

// Draws a gift that the server never sent, for trying a layout.
void GiftList::TestSetInfo(RewardType type, int num, int param, const std::string& title, const std::string& time) {
  myType = type;
  myCount = num;
  myParam = param;
  Draw(title, time);
}

void GiftList::Draw(const std::string& title, const std::string& time) {
  qxUtil::SetAllTextWithLang(node);
  img->sprite = MainUIManager::OrNeutral(GetMySprite(myType, myParam, myCount));
  // Comes before the fit below, which measures this natural size.
  img->SetNativeSize();
  const int type = static_cast<int>(myType);
  // The range test goes by the enum's numeric values, so renumbering RewardType changes which
  // pictures shrink.
  const float scale = type >= 4 && type <= 9        ? kItemScale
                      : myType == RewardType::Gold  ? kGoldScale
                      : myType == RewardType::Emoji ? kEmojiScale
                                                    : 1;
  img->node->SetLocalScale(Vec3(scale, scale, 1));
  // The pictures come in several sizes: one that would spill out of its frame is brought down to fit it.
  const Vec2 native = img->node->Size();
  const float drawn = std::max(native.x, native.y) * scale;
  // The size is cut and the scale stays: 400 by 200 at 0.67 would draw 268 wide, so it becomes
  // about 194 by 97 and draws 130 wide.
  if (drawn > kFrameRoom) img->node->SetSize(native * (kFrameRoom / drawn));
  messageTxt->SetPlainText(title);
  // A skin's number helps to choose its picture and isn't an amount, so the text is fixed.
  countTxt->SetText(myType == RewardType::CharacterSkin ? "x 1" : Format("x {0}", myCount));
  timeTxt->SetText(AgeText(time));
}

void GiftList::OnGetRelease() {
  OV::Http::GiftBox::GetGift(myId, Guard(RowRequest(getButton, [this] { DeleteGift(); })));
}

void GiftList::DeleteGift() {
  getButton->interactable = false;
  const auto hub = MainUIManager::Instance();
  // Relies on the enum's order: types numbered above Gold go to the reveal.
  if (static_cast<int>(myType) > static_cast<int>(RewardType::Gold)) {
    // Set before the reveal opens, with 0 for a reward that isn't a chest.
    OV::Data::Reward::chestId = myType == RewardType::Box ? myParam : 0;
    node->SetActive(false);
    // From here on only the local hub is used, not the row's fields.
    node->Destroy();
    if (hub) hub->OpenRewardOpen();
    return;
  }
  OV::Data::Reward::list.clear();  // the currency flies to the top bar instead of waiting for a reveal
  const Vec2 from(getButton->node->Position());
  if (hub) hub->AnimationGet(myType, Vec2(from.x + kFlyOffset, from.y));
  // Found now and kept as a handle, which is tested again when the sequence ends, as the inbox may
  // be gone by then.
  const Handle<GiftBox> box = node->GetInParents<GiftBox>();
  const float rise = node->LocalPosition().y + kCollapseRise;
  // The rebuild comes after 2.2 seconds: 1 of waiting, 0.5 of collapsing and 0.7 of rest. Join
  // runs the rise alongside the flattening.
  Tween::Sequence(this)
      .Wait(1)
      .Append(Tween::ScaleY(node, 0, kCollapseSeconds).Eased(Ease::InOutQuart))
      .Join(Tween::LocalMoveY(node, rise, kCollapseSeconds).Eased(Ease::InOutQuart))
      .Wait(kRebuildAfter)
      .Call([box] {
        if (box) box->ResetList(GiftBox::kGiftTab);
      });
}
