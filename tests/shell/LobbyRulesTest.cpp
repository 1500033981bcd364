// The lobby's arithmetic, turns and picture paths, which need no lobby.

#include "data/Account.h"
#include "data/Box.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"
#include "screens/chest/SlotChest.h"
#include "shell/home/HomePopupChain.h"
#include "shell/hub/LobbySprites.h"
#include "shell/hub/TopBar.h"
#include "shell/parts/Countdown.h"
#include "shell/signin/ProfilePicManager.h"
#include "support/SceneTest.h"

namespace {

using namespace std::chrono_literals;
using enum SpriteKind;
using OV::Data::LoginStat;

// The clock is simulated and starts at nine in the morning, so waits come out exact and a skip of
// 24 h lands on the next day. The language is fixed because countdowns are compared letter by
// letter.
class LobbyRules : public SceneTest {
 protected:
  void SetUp() override {
    Clock::Simulate(std::chrono::sys_days(2027y / 3 / 10) + 9h);
    qxJsonTable::setLocalCode("EN");
  }
  // Counts from the simulated now, so it needs SetUp to have run; a negative wait gives a date
  // that has passed.
  static std::string In(std::chrono::seconds wait) { return Dates::ToText(Dates::Now() + wait); }
  // No sprite reads as an empty name, so a picture that did not load can be compared like the
  // others.
  static std::string NameOf(const Sprite& sprite) { return sprite ? sprite.Name() : ""; }
};

TEST_F(LobbyRules, CountersCatchUpInAFewFrames) {
  // Feeds each result back in until the target is reached; the limit of 100 ends the loop if a
  // step ever stops moving.
  const auto count = [](std::int64_t from, std::int64_t to) {
    std::vector<std::int64_t> shown;
    while (from != to && shown.size() < 100) shown.push_back(from = TopBar::StepTowards(from, to));
    return shown;
  };
  // Each step covers about two fifths of the gap, and the value shown is rounded down: at 64 there
  // are 36 to go, and 64 + 14.4 gives 78. The last gap of 2 is closed at once, from 98 to 100.
  EXPECT_THAT(count(0, 100), testing::ElementsAre(40, 64, 78, 86, 91, 94, 96, 97, 98, 100));
  // Values are rounded down on the way down too: 36 less 14.4 is 21.6, shown as 21.
  EXPECT_THAT(count(100, 0), testing::ElementsAre(60, 36, 21, 12, 7, 4, 2, 0));
  // Five billion does not fit in 32 bits, and the 1 at its end would be lost in a float.
  EXPECT_EQ(count(0, 5'000'000'001).back(), 5'000'000'001);
}

TEST_F(LobbyRules, AChestsGemPriceShrinksWithItsTimer) {
  // The price is the share of the timer still left, rounded up: 45.5 of 180 minutes at 60 gems is
  // 15.17, hence 16, and a single second still costs 1. A passed end costs nothing, and one beyond
  // the whole timer no more than 60. A timer of 0 minutes, which cannot be divided by, costs the
  // full price.
  const struct {
    bool isLock;
    int minutes;
    std::string end;
    int price;
  } cases[] = {{true, 180, "", 60},      {false, 180, In(45min + 30s), 16}, {false, 180, In(1s), 1},
               {false, 180, In(-1h), 0}, {false, 180, In(9h), 60},          {false, 0, In(1h), 60}};
  for (const auto& [isLock, minutes, end, price] : cases) {
    EXPECT_EQ(SlotChest::GemPrice({.isLock = isLock, .unlockTime = minutes, .remainTime = end, .price = 60}), price)
        << end;
  }
}

TEST_F(LobbyRules, ASlotDrawsWhatItCanOfAChestOrADateItDoesNotKnow) {
  // Box 9 has no picture of its own. The text `soon` is no date, and it makes an unlocked chest
  // ready just as a passed end does; the locked one shows neither countdown nor tooltip.
  const struct {
    int boxId;
    bool isLock;
    std::string end;
    const char* picture;
    const char* countdown;
    bool isReady;
  } cases[] = {{9, true, "", "icon/unknown", "", false},
               {2, false, "soon", "UI_NEW/chest/icon_box_small_002", "", true},
               {2, false, In(-5min), "UI_NEW/chest/icon_box_small_002", "", true},
               {1, false, In(91s), "UI_NEW/chest/icon_box_small_001", "1m 30s", false}};
  // Whatever its state, an unlocked chest stands on the unlocked plate.
  const auto plate = [](bool isLock) {
    return isLock ? "UI_NEW/box/box_chest_slot_01" : "UI_NEW/box/box_unlock_ing_01";
  };
  for (const auto& [boxId, isLock, end, picture, countdown, isReady] : cases) {
    // SetInfo is given only a slot number, so the global list must hold the chest before that
    // call.
    OV::Data::Box::list = {
        {.slotId = 1, .boxId = boxId, .isLock = isLock, .unlockTime = 90, .remainTime = end, .price = 60}};
    Node* slot = Make(R"({ "template": "ChestSlot" })");
    slot->Get<SlotChest>()->SetInfo(1);
    NextFrames();
    EXPECT_EQ(NameOf(slot->At<Image>("Box")->sprite), picture) << boxId << " " << end;
    EXPECT_EQ(NameOf(slot->At<Image>("ImgChestSlot")->sprite), plate(isLock)) << boxId << " " << end;
    EXPECT_EQ(slot->At<Text>("TimeTopTxt")->GetText(), countdown) << end;
    EXPECT_EQ(slot->Find("ToolTipOpen")->IsActive(), isReady) << end;
    slot->Destroy();
  }
}

TEST_F(LobbyRules, ACountdownShowsNothingForNoDateAndStopsAtZero) {
  // The joined text is empty only if both calls return nothing.
  EXPECT_EQ(Countdown::TextFor("soon") + Countdown::SeasonTextFor(""), "");
  EXPECT_EQ(Countdown::TextFor(In(-5min)), "0s");
  EXPECT_EQ(Countdown::SeasonTextFor(In(50h)), "2d 2h");
  EXPECT_EQ(Countdown::SeasonTextFor(In(61s)), "1m 1s");
}

TEST_F(LobbyRules, OffersTakeTurnsByDayAndByMatchesPlayed) {
  using enum HomePopupChain::Offer;
  // The rows are one history and not separate cases, so their order matters. On the first day a
  // count of 2 brings an offer once and the same 2 again brings none; 8 brings the next, and 10 no
  // more.
  const struct {
    bool nextDay;
    int played;
    HomePopupChain::Offer offer;
  } visits[] = {{false, 0, None},       {false, 2, StarterPack},  {false, 2, None},
                {false, 3, None},       {false, 8, Championship}, {false, 10, None},
                {true, 2, BattlePass},  {true, 0, None},          {false, 2, None} /* yesterday's count stands */,
                {false, 6, BattlePass}, {true, 8, LuckyShot},     {true, 4, PremiumDeal}};
  for (const auto& visit : visits) {
    if (visit.nextDay) Clock::Skip(24h);
    LoginStat::playCount = visit.played;
    // The loop must go by reference, as the visit's number is worked out from the row's address in
    // the array.
    EXPECT_EQ(HomePopupChain::TakeOfferTurn(), visit.offer) << "visit " << &visit - visits;
  }
}

TEST_F(LobbyRules, ASpecialOfferComesOnceADayAfterTwoWinsAndALoss) {
  LoginStat::winPVP = 2;
  // Two wins without a loss are not enough; 0 stands for no offer.
  EXPECT_EQ(HomePopupChain::TakeSpecialProductTurn(), 0);
  LoginStat::losePVP = 1;
  // The wins and the loss stay as they are, so only the day changes between rounds. The first five
  // days bring 2 to 6, the next three 3, 4 and 2, and a second call on the same day gets 0.
  for (const int offer : {2, 3, 4, 5, 6, 3, 4, 2}) {
    EXPECT_EQ(HomePopupChain::TakeSpecialProductTurn(), offer);
    EXPECT_EQ(HomePopupChain::TakeSpecialProductTurn(), 0);
    Clock::Skip(24h);
  }
}

TEST_F(LobbyRules, EveryKindOfPictureIsThereForAllItsNumbers) {
  const struct {
    SpriteKind kind;
    int first, last;
  } families[] = {{SpriteCharacter, 1, 16}, {SpriteClub, 1, 25},       {SpriteBall, 1, 25},
                  {SpriteCard, 1, 5},       {SpriteChestMiddle, 1, 6}, {SpriteChestSmall, 1, 6},
                  {SpriteGem, 0, 5},        {SpriteCoin, 0, 2},        {SpriteMedal, 1, 3},
                  {SpriteChapter, 1, 9},    {SpriteChapterTop, 1, 9},  {SpriteAbilityIcon, 1, 13},
                  {SpriteLeague, 1, 6},     {SpriteThumTrophy, 1, 11}};
  for (const auto& [kind, first, last] : families) {
    // Goes one number past each end, so both a gap in a family and a picture outside its range
    // fail: gems, 0 to 5, are tried from -1 to 6.
    for (int number = first - 1; number <= last + 1; ++number) {
      EXPECT_EQ(static_cast<bool>(LobbySprites::LoadThumSprite(kind, number)), number >= first && number <= last)
          << static_cast<int>(kind) << ": " << number;
    }
  }
  for (const SpriteKind icon : {SpriteGemIcon, SpriteCoinIcon, SpriteBoxUnlock, SpriteBoxLock, SpriteAccountLock,
                                SpriteAccountUnlock, SpriteThumMagicTicket, SpriteThumLuckyTicket}) {
    EXPECT_TRUE(LobbySprites::LoadSprite(icon)) << static_cast<int>(icon);
  }
  // Each built-in portrait is its own picture; any other number is the guest.
  for (int portrait = 0; portrait <= LobbySprites::thumLimit + 1; ++portrait) {
    const bool isBuiltIn = portrait >= 1 && portrait <= LobbySprites::thumLimit;
    EXPECT_EQ(NameOf(LobbySprites::LoadThumSprite(SpriteThumProfile, portrait)),
              isBuiltIn ? Format("UI_NEW/thum/thum_cha_{0:D2}", portrait) : "UI_NEW/thum/thum_guest_01");
  }
  for (const std::string country : {"US", "KR", "JP", "DE", "FR", "ES", "RU", "CN", "GB"}) {
    EXPECT_EQ(NameOf(LobbySprites::LoadThumSprite(SpriteFlag, country)), "UI_NEW/flags/language_small_" + country);
  }
  for (const char* trophy : {"L1", "W100", "CH_1", "CH_3"})
    EXPECT_TRUE(LobbySprites::LoadThumSprite(SpriteThumTrophy, trophy));
  for (const char* skill : {"icon_item_010", "icon_item_0013"})
    EXPECT_TRUE(Sprite::Load(std::string("UI_NEW/icon/") + skill));
  // The character's number is padded to three digits, the skin's is not.
  EXPECT_EQ(NameOf(LobbySprites::LoadSpriteCharacterSkin(12, 3)), "UI_NEW/character/thum_cha_012_3");
  EXPECT_EQ(NameOf(LobbySprites::LoadSpriteEmoji(1, 4)), "");
}

TEST_F(LobbyRules, GoodsThatTheGameDoesNotKnowShowANeutralPicture) {
  using OV::Data::RewardType;
  // A character is looked up by `param`: 3 and 999 differ only there, with `num` at 1 in both.
  const struct {
    RewardType type;
    int num, param;
    const char* picture;
  } goods[] = {{RewardType::Character, 1, 3, "UI_NEW/character/thum_cha_003"},
               {RewardType::Character, 1, 999, "icon/unknown"},
               {RewardType::Box, 1, 77, "icon/unknown"},
               {RewardType::Box, 1, -1, "icon/unknown"},
               {RewardType::CharacterSkin, 999, 9, "icon/unknown"},
               {RewardType::Skill, 1, 0, "icon/unknown"},
               {RewardType::Emoji, 1, 1, "icon/unknown"},
               {static_cast<RewardType>(42), 1, 1, "icon/unknown"},
               {RewardType::None, 0, 0, "icon/unknown"},
               {RewardType::Gold, 60, 0, "icon/gold"}};
  for (const auto& [type, num, param, picture] : goods) {
    EXPECT_EQ(NameOf(LobbySprites::LoadRewardSprite(type, num, param)), picture)
        << static_cast<int>(type) << " " << param;
  }
}

TEST_F(LobbyRules, WhatAServerSendsReachesNoOtherPicture) {
  for (const char* code : {"-", "", "ZZZ", "US/../../../logo"}) {
    EXPECT_EQ(NameOf(LobbySprites::LoadThumSprite(SpriteFlag, code)), "UI_NEW/flags/language_small_unknown") << code;
  }
  EXPECT_EQ(NameOf(LobbySprites::LoadThumSprite(SpriteFlag, "BR")), "UI_NEW/flags/language_small_BR");

  // Both entries hold the same loadable picture, so when `1/../me` shows the guest below, it is
  // the id that was turned down and not the picture that was missing.
  ProfilePicManager::list = {{"26", Sprite::Load("icon/gem")}, {"1/../me", Sprite::Load("icon/gem")}};
  // Portrait ids run one ahead of the picture numbers, because 1 is the guest: 25 draws picture
  // 24. `x` changes nothing, so the image keeps its `logo`.
  const std::pair<const char*, const char*> portraits[] = {{"25", "UI_NEW/thum/thum_cha_24"},
                                                           {"1", "UI_NEW/thum/thum_guest_01"},
                                                           {"26", "icon/gem"},
                                                           {"1/../me", "UI_NEW/thum/thum_guest_01"},
                                                           {"x", "logo"}};
  for (const auto& [id, picture] : portraits) {
    // Each row gets a new image that already shows `logo`, which tells an image left alone from
    // one set to the guest.
    Image* image = Make(R"({ "Image": { "sprite": "logo" } })")->Get<Image>();
    LobbySprites::SetProfileThum(image, id);
    EXPECT_EQ(NameOf(image->sprite), picture) << id;
  }
  // The player's own: a chosen portrait, else the social picture, else the guest.
  const struct {
    int thumId;
    const char* facebookId;
    const char* picture;
  } own[] = {{3, "26", "UI_NEW/thum/thum_cha_02"},
             {1, "26", "icon/gem"},
             {0, "", "UI_NEW/thum/thum_guest_01"},
             {1, "1/../me", "UI_NEW/thum/thum_guest_01"},
             {99, "", "UI_NEW/thum/thum_guest_01"}};
  for (const auto& [thumId, facebookId, picture] : own) {
    Image* image = Make(R"({ "Image": { "sprite": "logo" } })")->Get<Image>();
    // The chosen number is also one ahead, so 3 draws picture 2 and wins over the social picture
    // of 26. Neither 0, 1 nor 99 counts as a choice here.
    LobbySprites::SetProfileThum(image, thumId, facebookId);
    EXPECT_EQ(NameOf(image->sprite), picture) << thumId << " " << facebookId;
  }
}

}  // namespace
