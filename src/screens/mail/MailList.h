#pragma once
// One notice from the server: its text, drawn as written, how long ago it came, and its delete button.

#include "engine/scene/Fields.h"

class Button;
class Text;

class MailList : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(int id);
  void TestSetInfo(const std::string& msg, const std::string& time);
  void OnDeleteRelease();

  static std::string AgeText(const std::string& sentAt);  // empty after 30 days

  int Id() const { return myId; }

 private:
  void DeleteMail();

  Handle<Text> messageTxt, timeTxt;
  Handle<Button> deleteButton;
  int myId = 0;
};
