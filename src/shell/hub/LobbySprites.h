#pragma once
// The lobby's pictures by kind and number. None of this needs a hub in the scene, so the match uses it too; the hub
// inherits it, and callers say MainUIManager::LoadThumSprite(...). A picture that does not exist is an empty Sprite.

#include <string>

#include "data/RewardType.h"
#include "engine/ui/Sprite.h"

class Image;

class LobbySprites {
 public:
  enum class SpriteKind {
    // clang-format off
    SpriteCharacter, SpriteClub, SpriteBall, SpriteCard, SpriteChestMiddle, SpriteChestSmall, SpriteGem, SpriteCoin,
    SpriteFlag, SpriteMedal, SpriteChapter, SpriteChapterTop, SpriteGemIcon, SpriteCoinIcon, SpriteAbilityIcon,
    SpriteBoxUnlock, SpriteBoxLock, SpriteAccountLock, SpriteAccountUnlock, SpriteLeague, SpriteThumProfile,
    SpriteThumTrophy, SpriteThumMagicTicket, SpriteThumLuckyTicket, SpriteThumCharacterSkin, SpriteEmoji,
    // clang-format on
  };
  using enum SpriteKind;

  static constexpr int thumLimit = 24;  // the highest built-in portrait

  // A missing portrait is the guest's, and a missing flag the unknown one. The text form is for flags and trophies.
  static Sprite LoadThumSpriteStatic(SpriteKind kind, int num);
  static Sprite LoadThumSpriteStatic(SpriteKind kind, const std::string& myStr);
  static Sprite LoadThumSprite(SpriteKind kind, int num) { return LoadThumSpriteStatic(kind, num); }
  static Sprite LoadThumSprite(SpriteKind kind, const std::string& myStr) { return LoadThumSpriteStatic(kind, myStr); }
  static Sprite LoadSprite(SpriteKind kind);  // the kinds that are one icon
  static Sprite LoadSpriteCharacterSkin(int itemId, int skinId);
  static Sprite LoadSpriteEmoji(int itemId, int num);  // none for set 1, which everybody has

  // Any goods, with `num` and `param` as in a RewardInfo. Never empty: what is unknown gets a neutral picture.
  static Sprite LoadRewardSprite(OV::Data::RewardType type, int num, int param);
  static Sprite OrNeutral(Sprite sprite);

  // Flags go by the country code itself.
  static std::string ChangeCountryCodeToSpriteStatic(const std::string& code) { return code; }
  static std::string ChangeCountryCodeToSprite(const std::string& code) { return code; }

  // The player's own portrait, and another player's by the id that a ranking row carries.
  static void SetProfileThum(Image* img, int thumId, const std::string& facebookId);
  static void SetProfileThum(Image* img, const std::string& facebookId);
};

using SpriteKind = LobbySprites::SpriteKind;
