#pragma once
// Solid lettering on a course piece. Each child spells one text and is named after it.

#include <string>

#include "engine/scene/Component.h"

class Sign : public Component {
 public:
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);

 protected:
  void OnCreate() override { SetText(text); }

 private:
  std::string text;
};
