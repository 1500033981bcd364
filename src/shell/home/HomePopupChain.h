#pragma once
// The popups that greet the player at home, one at a time: last season's results, the login rewards, the attendance
// calendar, the offers in their daily turns, the server's notice and the free rewards. Whose turn it is lives in the
// stored settings.

class MainUIManager;

namespace HomePopupChain {

enum class Offer { None, StarterPack, PremiumDeal, BattlePass, Championship, LuckyShot };

void OpenNext(MainUIManager& hub);

// Each uses up the turn that it returns.
Offer TakeOfferTurn();
int TakeSpecialProductTurn();  // the special offer to try first; 0 for none

}  // namespace HomePopupChain
