/*
 * Turns a kind with a number or text into the path of a picture and loads it. Numbers are put into
 * patterns from a table, fixed icons come from a second table, and text is checked before it
 * becomes part of a path. Portraits, flags and rewards get a substitute when their picture is
 * missing; other kinds come back empty, so callers must be ready for that. The profile methods
 * choose between a built-in portrait and a picture fetched by id.
 */
#include "shell/hub/LobbySprites.h"

#include <charconv>

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "shell/signin/ProfilePicManager.h"

using OV::Data::RewardType;

namespace {

using enum SpriteKind;

// D2 pads to two digits, so character 7 becomes thum_cha_007 and 12 becomes thum_cha_012. A kind
// without a row here can't be loaded by number, apart from trophies, which have their own list.
const std::map<SpriteKind, const char*> kNumbered = {
    {SpriteCharacter, "UI_NEW/character/thum_cha_0{0:D2}"},
    {SpriteClub, "UI_NEW/club/thum_club_0{0:D2}"},
    {SpriteBall, "UI_NEW/balls/thum_ball_0{0:D2}"},
    {SpriteCard, "UI_NEW/box/card_{0}star_01"},
    {SpriteChestMiddle, "UI_NEW/chest/icon_box_middle_00{0}"},
    {SpriteChestSmall, "UI_NEW/chest/icon_box_small_00{0}"},
    {SpriteGem, "UI_NEW/shop/shop_img_gem_{0}"},
    {SpriteCoin, "UI_NEW/shop/shop_img_gold_{0}"},
    {SpriteMedal, "UI_NEW/icon/icon_rank_top_0{0}"},
    {SpriteChapter, "UI_NEW/chapter/chapter_bg_00{0}"},
    {SpriteChapterTop, "UI_NEW/chapter/bar_chapter_top_0{0}"},
    {SpriteAbilityIcon, "UI_NEW/icon/icon_item_00{0}"},
    {SpriteLeague, "UI_NEW/icon/icon_tier_000{0}"},
    {SpriteThumProfile, "UI_NEW/thum/thum_cha_{0:D2}"},
};

const std::map<SpriteKind, const char*> kIcons = {
    {SpriteGemIcon, "UI_NEW/icon/icon_gem_01"},
    {SpriteCoinIcon, "Images/Icon_Coin"},
    {SpriteBoxUnlock, "UI_NEW/box/box_unlock_ing_01"},
    {SpriteBoxLock, "UI_NEW/box/box_chest_slot_01"},
    {SpriteAccountLock, "UI_NEW/icon/icon_lock_01"},
    {SpriteAccountUnlock, "UI_NEW/icon/icon_check_001"},
    {SpriteThumMagicTicket, "UI_NEW/icon/icon_ticket_magic"},
    {SpriteThumLuckyTicket, "UI_NEW/icon/icon_ticket_lucky"},
};

// The order is the numbering: 1 is L3 and 11 is W100, so inserting a name in the middle would
// shift the ones after it.
constexpr std::array kTrophies = {"L3", "L2", "L1", "W3", "W2", "W1", "C3", "C2", "C1", "W10", "W100"};  // from 1

// What a server sent goes into a path or an address only when it passes this.
bool IsPlain(std::string_view text, std::string_view alsoAllowed = {}) {
  // Empty text fails too. Only ASCII letters and digits pass, plus what the caller adds, so a
  // slash or a dot is refused and the text can't lead into another folder.
  return !text.empty() && std::ranges::all_of(text, [&](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           alsoAllowed.find(c) != alsoAllowed.npos;
  });
}

// The fallback is loaded only when the first picture is empty.
Sprite Or(Sprite sprite, const char* fallback) { return sprite ? sprite : Sprite::Load(fallback); }

void ShowPortrait(Image* img, int number) { img->sprite = LobbySprites::LoadThumSprite(SpriteThumProfile, number); }

// The guest stands in until the picture has come, and for good if it never does.
void ShowSocialPicture(Image* img, const std::string& id) {
  ShowPortrait(img, 0);
  if (IsPlain(id)) ProfilePicManager::GetPic(id, img);
}

}  // namespace

Sprite LobbySprites::LoadThumSpriteStatic(SpriteKind kind, int num) {
  // A trophy number is checked against the list and then passed on as text to the other overload.
  // Numbers outside 1 to 11 give an empty sprite.
  if (kind == SpriteThumTrophy) {
    return num >= 1 && num <= std::ssize(kTrophies) ? LoadThumSpriteStatic(kind, kTrophies[num - 1]) : Sprite();
  }
  const auto pattern = kNumbered.find(kind);
  if (pattern == kNumbered.end()) return {};
  const Sprite sprite = Sprite::Load(Format(pattern->second, num));
  return kind == SpriteThumProfile ? Or(sprite, "UI_NEW/thum/thum_guest_01") : sprite;
}

Sprite LobbySprites::LoadThumSpriteStatic(SpriteKind kind, const std::string& myStr) {
  if (kind == SpriteThumTrophy && IsPlain(myStr, "_")) return Sprite::Load("UI_NEW/icon/icon_trophy_thum_" + myStr);
  if (kind != SpriteFlag) return {};
  // Refused text never gets into a path; it ends at the unknown flag, just like a code that has no
  // picture.
  return Or(IsPlain(myStr) ? Sprite::Load("UI_NEW/flags/language_small_" + myStr) : Sprite(),
            "UI_NEW/flags/language_small_unknown");
}

Sprite LobbySprites::LoadSprite(SpriteKind kind) {
  const auto icon = kIcons.find(kind);
  return icon == kIcons.end() ? Sprite() : Sprite::Load(icon->second);
}

Sprite LobbySprites::LoadSpriteCharacterSkin(int itemId, int skinId) {
  // Skin 1 is the plain picture and has no suffix: item 7 gives thum_cha_007 with skin 1 and
  // thum_cha_007_3 with skin 3.
  return Sprite::Load(Format("UI_NEW/character/thum_cha_{0:D3}", itemId) + (skinId > 1 ? Format("_{0}", skinId) : ""));
}

Sprite LobbySprites::LoadSpriteEmoji(int itemId, int num) {
  return itemId > 1 ? Sprite::Load(Format("UI_NEW/chat/chating_{0}_{1:D3}", itemId, num)) : Sprite();
}

// For most goods param picks the picture. A character skin needs both numbers, with num as the
// character and param as the skin.
Sprite LobbySprites::LoadRewardSprite(RewardType type, int num, int param) {
  switch (type) {
    case RewardType::Gem: return Sprite::Load("icon/gem");
    case RewardType::Gold: return Sprite::Load("icon/gold");
    case RewardType::Box: return OrNeutral(LoadThumSprite(SpriteChestMiddle, param));
    case RewardType::Character: return OrNeutral(LoadThumSprite(SpriteCharacter, param));
    case RewardType::GolfClub: return OrNeutral(LoadThumSprite(SpriteClub, param));
    case RewardType::GolfBall: return OrNeutral(LoadThumSprite(SpriteBall, param));
    case RewardType::SkinBoxTicket: return LoadSprite(SpriteThumMagicTicket);
    case RewardType::LuckyshotTicket: return LoadSprite(SpriteThumLuckyTicket);
    case RewardType::CharacterSkin: return OrNeutral(LoadSpriteCharacterSkin(num, param));
    case RewardType::Skill: return OrNeutral(LoadThumSprite(SpriteAbilityIcon, param));
    case RewardType::Emoji: return OrNeutral(LoadSpriteEmoji(param, 1));
    default: return OrNeutral({});
  }
}

Sprite LobbySprites::OrNeutral(Sprite sprite) { return Or(std::move(sprite), "icon/unknown"); }

// Values below 2 mean that no built-in portrait was chosen, so the social picture is used if there
// is an id, and portrait 0 if not. From 2 on the portrait is one lower: 5 shows portrait 4.
void LobbySprites::SetProfileThum(Image* img, int thumId, const std::string& facebookId) {
  if (thumId < 2 && !facebookId.empty()) return ShowSocialPicture(img, facebookId);
  ShowPortrait(img, thumId < 2 ? 0 : thumId - 1);
}

// One string carries either kind of id. More than two characters are taken as a social id; shorter
// text must be a whole number, where "25" shows portrait 24 and "26" is past the limit and goes to
// the social picture. Empty text or something like "7a" leaves the image unchanged.
void LobbySprites::SetProfileThum(Image* img, const std::string& facebookId) {
  if (facebookId.size() > 2) return ShowSocialPicture(img, facebookId);
  const char* const end = facebookId.data() + facebookId.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(facebookId.data(), end, number);
  // Checking stop as well refuses text that only begins with a number.
  if (error != std::errc() || stop != end) return;
  number > thumLimit + 1 ? ShowSocialPicture(img, facebookId) : ShowPortrait(img, number - 1);
}
