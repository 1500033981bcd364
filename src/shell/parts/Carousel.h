#pragma once
// A carousel of stages, a stadium or a tour to a card: each card is named after its stage's number, and the carousel
// opens on the stage the player chose last, which a setting keeps from one visit to the next.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "services/Settings.h"
#include "shell/parts/SwipeMenu.h"

// One card of type Card for each stage, in order: "Stadium3" for prefix "Stadium" and chapter 3. A Card has SetInfo.
template <class Card, class Stage>
void DrawCarousel(const Template& card, SwipeMenu& menu, const std::vector<Stage>& stages, const std::string& prefix) {
  for (const Stage& stage : stages) {
    const Handle<Card> made = card.Instantiate<Card>(menu.node);
    made->node->name = prefix + std::to_string(stage.chapter);
    made->SetInfo(stage);
  }
}

// Opens on the stage number that `setting` keeps, else on `current`'s, else on the first; a number out of range is
// brought to the nearest end.
template <class Stage>
void OpenCarouselOnLast(SwipeMenu& menu, const std::vector<Stage>& stages, const char* setting, const Stage* current) {
  if (stages.empty()) return;
  const int last = Settings::GetInt(setting, current ? current->chapter : 1);
  menu.SetScrollPosAt(std::clamp(last, 1, static_cast<int>(stages.size())) - 1);
}
