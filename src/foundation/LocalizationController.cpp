/*
 * Loads the fixed strings of one language and writes them into a scene's labels. The strings sit
 * in one variable for the whole process. A new controller always loads them afresh and then fills
 * its labels, while localData loads them only if there are none yet.
 */
#include "foundation/LocalizationController.h"

#include "engine/assets/Assets.h"

REGISTER_COMPONENT(LocalizationController);

namespace {

// Stays empty when the file is missing, so the next call of localData tries again.
std::optional<LocalizateData> loaded;

void Load(SystemLanguage language) {
  // The language's number is the index, so the order must follow SystemLanguage. The last entry
  // gives Other the English texts. The assertion below catches a wrong count but not a wrong
  // order.
  constexpr const char* kCodes[] = {"EN", "FR", "DE", "IT", "JA", "KR", "PT", "RU", "ES", "ZH-CN", "ZH-TW", "EN"};
  static_assert(std::size(kCodes) == static_cast<int>(SystemLanguage::Other) + 1);
  const std::string path = std::string("LanguageData/") + kCodes[static_cast<int>(language)];
  loaded = LoadData<LocalizateData>(path);
  if (!loaded) throw AssetError(path + ".json is missing");
}

// Gives the same text to each label at or below the node; a label node that the scene leaves out
// is skipped.
void FillLabels(const Node* node, const std::string& text) {
  if (!node) return;
  for (Text* label : node->GetAllInChildren<Text>()) label->SetText(text);
}

}  // namespace

void LocalizateData::Describe(Fields& fields) {
  fields.FIELD(titleName).FIELD(TapToContinue).FIELD(TapToStart).FIELD(Clear).FIELD(Fail);
  fields.FIELD(CancelString).FIELD(BuyString).FIELD(Go).FIELD(Bonus).FIELD(EnoughtCoin);
  fields.FIELD(Start).FIELD(Next).FIELD(BonusLevel).FIELD(Free).FIELD(Confirm);
  fields.FIELD(Complete).FIELD(Close).FIELD(NoAdDiscription).FIELD(NoAdBTNString).FIELD(LoadingString);
  fields.FIELD(SuperBall).FIELD(ChargeBall).FIELD(Magnet).FIELD(Power).FIELD(Hole);
  fields.FIELD(Tour).FIELD(TourList).FIELD(Champion).FIELD(Pro).FIELD(Amateur);
  fields.FIELD(Beginner).FIELD(HoleInOne).FIELD(DailyGift).FIELD(Get).FIELD(NoThanks);
  fields.FIELD(SpecialGift).FIELD(SpecialOffer).FIELD(AdsCancel).FIELD(GoshopString).FIELD(GetskinString);
}

void LocalizationController::Describe(Fields& fields) {
  fields.OPTIONAL_FIELD(TapToContinueLabel).OPTIONAL_FIELD(TapToStartLabel).OPTIONAL_FIELD(ClearLabel);
  fields.OPTIONAL_FIELD(coinEnoughLabel);
}

const LocalizateData& LocalizationController::localData() {
  if (!loaded) Load(Device::Language());
  // The reference leads into the shared variable, so what it shows changes when a later controller
  // loads another language.
  return *loaded;
}

void LocalizationController::OnCreate() {
  Instance = this;
  sysLanguage = Device::Language();
  Load(sysLanguage);
  SetLanguage(localData());
}

// Only writes labels: neither the shared strings nor sysLanguage change with the data passed in.
void LocalizationController::SetLanguage(const LocalizateData& data) {
  FillLabels(TapToContinueLabel, data.TapToContinue);
  FillLabels(TapToStartLabel, data.TapToStart);
  FillLabels(ClearLabel, data.Clear);
  if (coinEnoughLabel) coinEnoughLabel->SetText(data.EnoughtCoin);
}
