#pragma once
// The language chooser of the settings page: one button for each language that the game's texts have. A choice
// takes effect at once, in a lobby built afresh, and lasts.

#include "engine/scene/Template.h"

class Text;

class LanguagePopup : public Component {
 public:
  std::vector<std::string> languageList;  // codes of the text tables' columns, in the order shown

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  Handle<Node> panelInfo;
  Template button;
};

class LanguageList : public Component {
 public:
  std::string localCode;

  void Describe(Fields& fields) override;
  void OnClick();

  Handle<Text> text;
};
