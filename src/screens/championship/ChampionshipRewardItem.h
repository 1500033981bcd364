#pragma once
// A row of the championship's reward table: a band of places and what it pays (gems, magic-chest tickets, a skin).

#include "data/Championship.h"
#include "engine/scene/Fields.h"

class Image;
class Text;

class ChampionshipRewardItem : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(const OV::Data::Championship::RankingRewardInfo& band);

 private:
  Handle<Text> RankText, gemCountLabel, ticketCountLabel;
  Handle<Node> gemObject, ticketObject, boxObject;
  Handle<Image> boxImage;
};
