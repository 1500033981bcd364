#pragma once
// One stadium's card, from which its matches are sought.

#include "data/Chapter.h"
#include "engine/scene/Fields.h"

class Image;
class Text;

class ChapterList : public Component {
 public:
  OV::Data::ChapterInfo chapterInfo;
  Handle<Image> tourImg, tourBarImg;
  Handle<Text> tourName, cityName;

  void Describe(Fields& fields) override;

  void ToChapterSearch();
};
