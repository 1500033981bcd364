#pragma once
// The player's row climbing the league table after a win. The neighbourhood is laid out as it stood before the match,
// the player's row climbs a place every 0.3 s, and a turning light and the number of places gained follow. The display
// closes 5.5 s after it began, whether or not the row has arrived. Without the player in the list, only the light and
// the text play.

#include "data/Ranking.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

class RankList;
class ScrollView;
class Text;

class RankChange : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo();  // the caller shows the display first

  void DrawPreList(int fromRank, int toRank);
  void MoveMyList();
  void SetFx(int num);
  void DeleteListAll();

  // What the display holds, for reading.
  const std::vector<Handle<RankList>>& Rows() const { return rankList; }
  Handle<RankList> MyRow() const { return myRankList; }
  int MyListIndex() const { return myListIndex; }
  int FromIndex() const { return fromindex; }

 private:
  Routine MoveList();
  void PlaceRow(RankList& row, int position);
  float StartScroll() const;

  Template row;
  Handle<Node> listPanel;
  Handle<ScrollView> myScrollRect;
  Handle<Node> lightObj;
  Handle<Text> rankUpTxt;
  float listHeight = 253;  // one row, in list units

  std::vector<OV::Data::RankingInfo> RankInfolist;
  std::vector<Handle<RankList>> rankList;
  Handle<RankList> myRankList;
  int myListIndex = -1, fromindex = -1;
  int fromRank = 0, toRank = 0;
};
