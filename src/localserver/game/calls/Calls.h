// The game server's calls, a file per area, and the few rules that one area lends to another.
// docs/protocol.md lists every path with its fields and its reply.
#pragma once

#include "localserver/game/Game.h"

namespace LocalServer {

void AddAccountCalls(Routes& routes);
void AddAdCalls(Routes& routes);
void AddBattleCalls(Routes& routes);
void AddChampionshipCalls(Routes& routes);
void AddChestCalls(Routes& routes);
void AddInboxCalls(Routes& routes);
void AddItemCalls(Routes& routes);
void AddLuckyShotCalls(Routes& routes);
void AddMissionCalls(Routes& routes);
void AddPassCalls(Routes& routes);
void AddPurchaseCalls(Routes& routes);
void AddRankingCalls(Routes& routes);
void AddShopCalls(Routes& routes);
void AddSignInCalls(Routes& routes);
void AddTourCalls(Routes& routes);
void AddWheelCalls(Routes& routes);

// The most that a report of play may claim.
constexpr int kMostBallsPerHole = 99;
constexpr int kMostCoins = 500;

constexpr int kOneMoreChest = 1;  // opening one of these from a slot earns the offer of another

// SignInCalls.cpp
void OpenAccount(Call& call, const std::string& nick);  // the new account becomes the call's player
void RequireFreeNick(const Call& call, const std::string& nick, int longest);

// BattleCalls.cpp
void EnterStadium(Call& call, int stadium, EntryFee fee);
int MaxExp(const Call& call);  // 0 at the top level
// Pays for levels gained and stadiums opened, and tells of them in `reply`; of a stadium under `stadiumKey`.
void GainExp(Call& call, int exp, Json& reply, const char* stadiumKey);
std::int64_t DeckBonus(Call& call, std::int64_t gold);  // what the golfers of the PVP deck add to it
// Sends the milestone's goods if `count` is one, and tells of them as `reply[key]`, with the count under `countKey`.
void PayMilestone(Call& call, int count, Json& reply, const char* key, const char* countKey);

// WheelCalls.cpp: counts a reported hole into a round, and offers the roulette in `reply` if it is due.
void ClearHole(Call& call, Run& run, int holes, Json& reply);
// False for a report of a hole that the round has counted already: one sent again because its answer was lost. A
// client that names no hole is never taken to repeat itself.
bool IsNewReport(const Call& call, Run& run, int holes);

// PurchaseCalls.cpp: the special offers on show today, as "PopupStore1" to "PopupStore7".
void AddOffers(const Call& call, Json& reply);

}  // namespace LocalServer
