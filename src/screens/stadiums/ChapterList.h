#pragma once
// One stadium's card. Its play button leads to the search for a rival: past the entry popup when gold is short, and
// past the roulette when a spin is due.

#include "data/Chapter.h"
#include "screens/stadiums/CourseCard.h"

class ChapterList : public CourseCard {
 public:
  OV::Data::ChapterInfo chapterInfo;

  void Describe(Fields& fields) override;
  virtual void SetInfo(const OV::Data::ChapterInfo& info);
  void ToChapterSearch();

 protected:
  void OnFrame() override;
  void ShowStadium(const OV::Data::ChapterInfo& info);

 private:
  void OnPlayRelease();
  void OnGetSpin(int err, const std::string& data);
  void OnOpenTicketPopup();

  Handle<Text> priceTxt, entryPriceTxt, remainTicket, txtRookie;
};

// The plain card, without tickets and tier.
class PVPList : public ChapterList {
 public:
  void SetInfo(const OV::Data::ChapterInfo& info) override;
};
