#include "engine/ui/Text.h"

// What power, accuracy and the guideline mean. Its layout follows the language; SetText puts in the Korean wording
// whatever the language is.
class AbillityPopup : public Component {
 public:
  void Describe(Fields& fields) override { fields.FIELD(subTxt).FIELD(txt).ACTION(SetText); }

 private:
  static constexpr std::size_t kTopics = 3;
  static constexpr std::array stringArr = {"능력?",
                                           "힘",
                                           "정확도",
                                           "가이드라인",
                                           "공을 치는 힘이 증가합니다.",
                                           "공을 치는 정확도가 증가합니다.",
                                           "가이드 라인의 길이가 증가합니다."};

  void SetText() {
    for (std::size_t i = 0; i < kTopics; ++i) {
      subTxt[i]->SetText(stringArr[1 + i]);
      txt[i]->SetText(stringArr[1 + kTopics + i]);
    }
  }

  std::array<Handle<Text>, kTopics> subTxt, txt;
};

REGISTER_COMPONENT(AbillityPopup);
