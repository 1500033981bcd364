#pragma once
// For a player who lacks a stadium's gold: enter for gems, or for a watched ad.

#include "engine/scene/Fields.h"

class Button;
class ChapterList;
class Text;

class AdEntrance : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(ChapterList* chapter);

  void OnEntranceByGem();
  void OnEntranceByAd();

 private:
  void OnFrame() override;
  void ShowAdCount();
  void OnAdWatched();
  void OnTicket(int err, const std::string& data);

  Handle<ChapterList> chapterList;
  Handle<Text> txtGem, txtAdCount;
  Handle<Button> btnAd;
};
