#pragma once
// Draws a login reward's choice on an item card. Only golfers, clubs and balls are drawn; for anything else, or an
// item that the lists don't know, the card stays as it was laid out.

#include "data/RewardType.h"

class BagMySlot;

void ShowLoginRewardCard(BagMySlot& card, const OV::Data::Prize& reward);
