#pragma once
// What the rows of every ranking and hall of fame share: who the player is, and what they have won. The template
// `RankingRow` is its layout. Rows work outside the lobby too, where their portrait opens nothing.

#include "data/Account.h"
#include "data/Ranking.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

class Image;
class Text;

class RankingRow : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetMyBg(bool mine);
  void DestroyAll() { node->Destroy(); }
  void OnReleaseRankThum();  // opens the player's profile

 protected:
  void ShowPlayer(const std::string& thum, const std::string& name, const std::string& country, int level);
  void ShowHonours(const OV::Data::RankingInfo& info);  // the trophies, and the frame's tint

 private:
  Handle<Image> thumImg, frameImg, flagImg;
  Handle<Text> nameTxt, levelTxt;
  Handle<Node> myBg, trophyGroup;
  Template trophyImg;
  std::vector<Handle<Node>> trophyList;
  std::string nick;
};

// A row with a place: a medal for the first three, else the number.
class PlacedRow : public RankingRow {
 public:
  void Describe(Fields& fields) override;

  void SetRank(int num);
  int GetMyRank() const { return myRank; }
  void SetKey(int value) { key = value; }
  int GetKey() const { return key; }

 private:
  Handle<Image> medalImg;
  Handle<Node> medalObj;
  Handle<Text> rankTxt;
  int myRank = 0, key = 0;
};

// Adds one row below `parent` for each entry, in order, the player's own highlighted, and keeps them in `rows`, which
// owns them. A Row has SetInfo(entry).
template <class Row, class Entry>
void DrawRankingRows(const Template& rowTemplate, Node* parent, const std::vector<Entry>& entries,
                     std::vector<Handle<Row>>& rows) {
  for (const Entry& entry : entries) {
    Handle<Row> row = rowTemplate.Instantiate<Row>(parent);
    row->SetInfo(entry);
    row->SetMyBg(entry.nick == OV::Data::Account::nick_unique);
    rows.push_back(row);
  }
}

// Replaces the rows below `parent` with one for each entry.
template <class Row, class Entry>
void DrawRankingRows(const Template& rowTemplate, Node* parent, const std::vector<Entry>& entries) {
  parent->DestroyChildren();
  std::vector<Handle<Row>> rows;
  DrawRankingRows(rowTemplate, parent, entries, rows);
}

// Destroys every row of `rows` that still stands, and forgets them all.
template <class Row>
void DestroyRankingRows(std::vector<Handle<Row>>& rows) {
  for (const Handle<Row>& row : std::exchange(rows, {})) {
    if (row) row->DestroyAll();
  }
}
