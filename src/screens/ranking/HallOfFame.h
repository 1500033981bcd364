#pragma once
// A list of past season winners, a row for each season: the league's or the championship's. It asks the server again
// each time it is shown and redraws on success; a refused request keeps the rows drawn before. A list with a note for
// no winners shows it while there is no row.

#include "engine/scene/Template.h"
#include "net/api/Callback.h"
#include "screens/ranking/RankingRow.h"

template <class Row, class Entry>
class HallOfFame : public Component {
 public:
  void Describe(Fields& fields) override { fields.FIELD(row).FIELD(scrollview).OPTIONAL_FIELD(emptyText); }

  // Replaces the rows with one for each winner the last reply held.
  void DrawLeagueList() {
    DestoryList();
    DrawRankingRows(row, scrollview.Get(), Winners(), rankList);
    ShowEmpty();
  }
  void DestoryList() { DestroyRankingRows(rankList); }

 protected:
  void OnEnable() override {
    ShowEmpty();
    Ask(this->Guard([this](int err, const std::string&) {
      if (err <= 0) DrawLeagueList();
    }));
  }

 private:
  virtual void Ask(OV::Http::HttpResponseCallback reply) = 0;  // the list's own request
  virtual const std::vector<Entry>& Winners() const = 0;       // what its reply fills

  void ShowEmpty() {
    if (emptyText) emptyText->SetActive(rankList.empty());
  }

  Template row;
  Handle<Node> scrollview, emptyText;
  std::vector<Handle<Row>> rankList;
};
