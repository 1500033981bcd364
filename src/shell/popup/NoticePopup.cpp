// The server's front notice: a banner and a text.

#include "data/NoticeInfo.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NoticePopup : public Component {
 public:
  void Describe(Fields& fields) override { fields.FIELD(imgBanner).FIELD(txtDesc); }

 protected:
  // Reads the notice each time the popup is shown, so NoticeInfo must be filled before that; later
  // changes wait for the next showing. Banner id 3 loads "UI_NEW/banner/banner_3".
  void OnEnable() override {
    imgBanner->sprite = Sprite::Load(Format("UI_NEW/banner/banner_{0}", OV::Data::NoticeInfo::bannerId));
    txtDesc->SetPlainText(OV::Data::NoticeInfo::desc);
  }

 private:
  Handle<Image> imgBanner;
  Handle<Text> txtDesc;
};

REGISTER_COMPONENT(NoticePopup);
