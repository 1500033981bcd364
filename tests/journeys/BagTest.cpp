/*
 * Plays the bag page and its item popups by tapping controls, then compares three things: the text
 * on screen, the client's own records in CharacterList and Deck, and the server's player record
 * from game.Player(). Tests make a case by editing the server's record before or after the client
 * has read it, or by changing the client's list directly and redrawing. The last journey raises a
 * golfer on the host's side and follows it into a match between two players.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Account.h"
#include "data/Deck.h"
#include "data/Items.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "harness/Lobby.h"
#include "harness/Matchmaking.h"
#include "journeys/TwoPlayers.h"
#include "play/director/Director.h"
#include "screens/bag/Bag.h"
#include "screens/bag/ItemKind.h"
#include "shell/hub/MainUIManager.h"

namespace {

using namespace OV::Data;
using nlohmann::json;

constexpr int kStar = 12;  // a golfer with four skins

// Golfer 12 must be the last entry in the player's characters, because the edit goes to back()
// while the taps open Cell12.
void OpenStar(Game& game, int gold) {
  Lobby::EnterAsRegular(game, [gold](json& player) {
    player["gold"] = gold;
    player["characters"].back().update({{"pieces", 50}, {"skins", {3}}});
  });
  game.Tap("BottomBar/Bag");
  game.Tap("BagPage/Cell12");
  game.Wait(0.5f);
}

TEST(Bag, ADoubleTapOnLevelUpPaysOnce) {
  Game game;
  OpenStar(game, 9000);
  // Price and next power are read before the level-up, since both belong to level 1 and the popup
  // moves on to level 2 afterwards.
  const int price = CharacterList::Get(kStar)->up_price;
  const std::string nextPower = game.TextOf("CharacterPopup/Power/Next");
  // Invoking the event directly puts both presses ahead of the next game.Wait, so the second comes
  // before the popup has had time to react to the first. A second payment would leave less than
  // 9000 - price, or show a level above 2.
  const Event& levelUp = game.Find("CharacterPopup/UpgradeBtn")->Get<Button>()->onTap;
  levelUp.Invoke();
  levelUp.Invoke();
  game.Wait(1);
  EXPECT_EQ(game.Player()["gold"], 9000 - price);
  EXPECT_EQ(game.TextOf("CharacterPopup/LvTxt"), "LV 2");
  EXPECT_EQ(game.TextOf("CharacterPopup/Power/Now"), nextPower);
}

TEST(Bag, TooLittleGoldLeadsToTheShop) {
  Game game;
  OpenStar(game, 1);
  // The 50 pieces are there, so it is the single gold coin that keeps the arrow hidden.
  EXPECT_FALSE(game.Sees("BagPage/Cell12/Arrow"));
  game.Tap("CharacterPopup/UpgradeBtn");
  game.Tap("GoToShopPopup/Ok");
  game.WaitFor("ShopPage");
  EXPECT_EQ(game.Player()["characters"].back()["level"], 1);
}

TEST(Bag, ARefusalIsShownAndChangesNothing) {
  Game game;
  OpenStar(game, 9000);
  // The golfer goes from the server's record while the client still lists it. The popup therefore
  // offers every action, and the refusal has to come from the server.
  game.EditPlayer([](json& player) { player["characters"].erase(player["characters"].size() - 1); });
  const auto expectRefusal = [&](const std::string& control) {
    game.Tap(control);
    game.WaitFor("MessagePopup");
    // An effect that started before the reply came would show up here as a child.
    EXPECT_EQ(game.Find("EffectPanel")->ChildCount(), 0) << control;
    game.Tap("MessagePopup/Ok");
    game.Wait(0.5f);
  };
  expectRefusal("CharacterPopup/UpgradeBtn");
  expectRefusal("CharacterPopup/EquipeBtn");
  game.Tap("CharacterPopup/SkinBtn");
  game.Tap("SelectSkinPage/Skin3");
  expectRefusal("SelectSkinPage/BtnChangeSkin");

  // After three refusals the client must still hold its old state: skin 1, level 1, and golfer 1
  // in the first slot.
  EXPECT_TRUE(game.Sees("SelectSkinPage/Skin1/EquipImg"));
  EXPECT_EQ(CharacterList::Get(kStar)->skinId, 1);
  EXPECT_EQ(CharacterList::Get(kStar)->level, 1);
  EXPECT_EQ(Deck::GetCharacter(1)->itemId, 1);
}

// A golfer at the top level, one whose next level needs no pieces, and an id this client has never heard of.
TEST(Bag, OddRecordsDrawSensibly) {
  Game game;
  Lobby::EnterAsRegular(game);
  game.Tap("BottomBar/Bag");
  // These are the client's own records, changed behind the page's back, so UpdateSelectTab has to
  // redraw the cells.
  Character& top = *CharacterList::Get(1);
  top.level = top.max_level;
  // Leftover pieces at the top level must not bring back a count or an arrow.
  top.cur_piece = 99;
  CharacterList::Get(2)->grade_card = 0;
  Bag::currentBag->UpdateSelectTab(0);

  EXPECT_EQ(game.TextOf("BagPage/Cell1/Pieces"), "MAX");
  EXPECT_FALSE(game.Sees("BagPage/Cell1/Arrow"));
  // With no pieces needed, held divided by needed would have a zero divisor; the bar is expected
  // to be full instead.
  EXPECT_EQ(game.Find("BagPage/Cell2/Pieces/Fill")->Get<Image>()->fill, 1);

  game.Tap("BagPage/Cell1");
  game.WaitFor("CharacterPopup");
  for (const char* figure : {"Power", "Ability", "Bonus"}) {
    EXPECT_EQ(game.TextOf(std::string("CharacterPopup/") + figure + "/Next"), "-") << figure;
  }
  EXPECT_EQ(game.TextOf("CharacterPopup/Pieces"), "MAX");
  EXPECT_EQ(game.TextOf("CharacterPopup/UpgradeBtn/Price"), "-");
  EXPECT_FALSE(game.Find("CharacterPopup/UpgradeBtn")->Get<Button>()->interactable);

  for (const auto open :
       {&MainUIManager::OpenPopupChar, &MainUIManager::OpenPopupClub, &MainUIManager::OpenPopupBall}) {
    (*MainUIManager::Instance().*open)(999, 1);
    // Gives a popup time to appear, so that its absence means something.
    game.Wait(0.5f);
    EXPECT_FALSE(game.Sees("CharacterPopup") || game.Sees("ClubPopup") || game.Sees("BallPopup"));
  }
}

TEST(Bag, SlotsWrapAroundAndMarksFollowTheDeck) {
  Game game;
  Lobby::EnterAsRegular(game);
  game.Tap("BottomBar/Bag");
  // Going back from slot 1 wraps round to slot 4.
  game.Tap("BagPage/Previous");
  EXPECT_EQ(game.TextOf("BagPage/TxtPlayer"), "Player 4");
  EXPECT_TRUE(game.Sees("BagPage/Cell4/EquipImg"));
  EXPECT_EQ(game.TextOf("BagPage/Cell3/EquipOtherDeckImg"), "P3");

  game.Tap("BagPage/Cell7");  // locked
  game.Wait(0.5f);
  EXPECT_FALSE(game.Sees("CharacterPopup"));

  // Changing to clubs keeps slot 4 selected, so club 6 lands there and slot 1 keeps club 1.
  game.Tap("BagPage/MySlotClub");
  game.Tap("BagPage/Cell6");
  game.WaitFor("ClubPopup/EquipedItemInfo/Equiped");
  game.Tap("ClubPopup/EquipeBtn");
  game.WaitFor("BagPage/Cell6/EquipImg");
  EXPECT_EQ(Deck::GetGolfClub(4)->itemId, 6);
  EXPECT_EQ(Deck::GetGolfClub(1)->itemId, 1);
}

TEST(Bag, AutoFillPutsTheBestFirstAndLastsThroughABoot) {
  Game game;
  Lobby::EnterAsRegular(game);
  game.Tap("BottomBar/Bag");
  // Moves off the first slot; otherwise the label could read 1/4 already and the wait below would
  // end before the fill had.
  game.Tap("BagPage/Next");
  game.Tap("BagPage/Auto");
  game.Tap("MessagePopup/Ok");
  game.WaitUntil([&] { return game.TextOf("BagPage/TxtDeck") == "1/4"; }, "the fill to end");

  // Starting again makes the checks below use a deck that was loaded afresh, not the one the fill
  // left in memory.
  Lobby::Enter(game);
  // The slots run from strongest to weakest, so it is enough to compare the golfers left out with
  // the last slot. Equal power is allowed.
  const int weakest = Deck::GetCharacter(Deck::SIZE)->Power();
  for (const Character& golfer : CharacterList::list) {
    if (golfer.owned == 1 && golfer.DeckId() == 0) EXPECT_LE(golfer.Power(), weakest) << golfer.itemId;
  }
  // Stops one short of SIZE because each step also reads slot + 1.
  for (int slot = 1; slot < Deck::SIZE; ++slot) {
    EXPECT_GE(Deck::GetCharacter(slot)->Power(), Deck::GetCharacter(slot + 1)->Power());
    EXPECT_GE(Deck::GetGolfClub(slot)->accuracy, Deck::GetGolfClub(slot + 1)->accuracy);
    EXPECT_GE(Deck::GetGolfBall(slot)->increase_accu, Deck::GetGolfBall(slot + 1)->increase_accu);
  }
  // A starting deck could happen to be in order too; a different first ball shows that the fill
  // changed something.
  EXPECT_NE(Deck::GetGolfBall(1)->itemId, 1);
}

// Opens a chest of pieces, levels up a golfer who has enough by then, and puts it into the first slot in its second
// skin.
const Character& RaiseAGolfer(Game& game) {
  game.EditPlayer([](json& player) {
    player["gold"] = 90000;
    player["slots"][0]["chest"] = 5;
    // A copy, because the next line replaces the array it comes from.
    const json first = player["characters"][0];
    player["characters"] = json::array();
    // Owning ids 1 to 16 at level 1 with no pieces means that any pieces found later came from the
    // chest.
    for (int id = 1; id <= 16; ++id) {
      player["characters"].emplace_back(first).update({{"id", id}, {"level", 1}, {"pieces", 0}, {"skins", {2}}});
    }
  });
  Lobby::Enter(game);
  game.Tap("HomePage/Slot1");
  Lobby::TapThroughReveal(game);
  // A golfer already in the first slot is passed over, since equipping it there would change
  // nothing.
  const auto golfer = std::ranges::find_if(
      CharacterList::list, [](const Character& one) { return one.DeckId() != 1 && HasPiecesToLevelUp(one); });
  // Throws because GoogleTest's fatal assertions cannot be used in a function that returns a
  // value.
  if (golfer == CharacterList::list.end()) throw std::runtime_error("the chest held too few pieces");

  game.Tap("BottomBar/Bag");
  game.Tap("BagPage/Cell" + std::to_string(golfer->itemId));
  const int powerBefore = golfer->Power();
  for (const char* control :
       {"CharacterPopup/UpgradeBtn", "CharacterPopup/SkinBtn", "SelectSkinPage/Skin2", "SelectSkinPage/BtnChangeSkin",
        "SelectSkinPage/Back", "CharacterPopup/EquipeBtn", "BottomBar/Home"}) {
    game.Tap(control);
  }
  EXPECT_GT(golfer->Power(), powerBefore);
  // Refers into CharacterList::list, so callers should read it before the list is filled again.
  return *golfer;
}

TEST(Bag, ARaisedGolferPlaysTheNextMatchOnBothScreens) {
  const auto [host, guest] = PlayTwo([](Side& side) {
    if (side.isHost) {
      const Character& golfer = RaiseAGolfer(side.game);
      // Assigns the whole object, so it must come before the keys added below. Golfer 5 in its
      // second skin would be noted as "Golfer5_2".
      side.notes = {{"raised", "Golfer" + std::to_string(golfer.itemId) + "_2"},
                    {"cardPower", golfer.Power() + Account::characterUnlockPower}};
    }
    side.Meet();
    Matchmaking::TapPlay(side.game);
    side.game.WaitForScene("GameScene");
    side.player.WaitForTurn();
    const GameManager& match = MatchPlayer::Director();
    // The host's own player is the guest's rival, so both sides note the same golfer.
    side.notes["onTee"] = (side.isHost ? match._player : match._rivalplayer)->node->name;
    side.notes["shotPower"] = Director::Stats().GetPower(static_cast<float>(match._powerMaxLevel - 1));
    side.Meet();
  });
  EXPECT_EQ(host.at("onTee"), host.at("raised"));
  EXPECT_EQ(guest.at("onTee"), host.at("raised"));
  EXPECT_EQ(host.at("shotPower"), host.at("cardPower"));
}

}  // namespace
