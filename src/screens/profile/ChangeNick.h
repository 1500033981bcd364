#pragma once
// The nick editor. The game server decides what a nick may be; the client only cuts it to ten characters.

#include "engine/scene/Fields.h"

class TextField;

class ChangeNick : public Component {
 public:
  static constexpr std::size_t kLongestNick = 10;  // characters, not bytes

  void Describe(Fields& fields) override;
  void OnOk();

  static std::string Cut(const std::string& nick);  // its first kLongestNick characters

 protected:
  void OnEnable() override;

 private:
  void OnChanged(const std::string& newNick, int err);

  Handle<TextField> input;
};
