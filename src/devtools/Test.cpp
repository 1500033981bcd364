/*
 * Fills a label from a table that it loads itself, so the order in OnStart matters: the language
 * code, the table, then the lookup.
 */
#include "engine/ui/Text.h"
#include "foundation/qxJsonTable.h"

// Shows one formatted row of a text table.
class Test : public Component {
 public:
  void Describe(Fields& fields) override { fields.FIELD(test); }

 private:
  void OnStart() override {
    qxJsonTable::InitLocalCode();
    const std::string table = "Main_Lang";
    qxJsonTable::loadFromFile("LanguageTable/" + table, table, "NAME");
    test->SetText(Localized("Main_Lang", "SPECIAL_OFFER_DES_1", 2));
  }

  Handle<Text> test;
};

REGISTER_COMPONENT(Test);
