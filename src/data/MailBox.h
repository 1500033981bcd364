#pragma once
// Text mails from the server.

#include <string>
#include <vector>

namespace OV::Data {

class Reply;

struct MailInfo {
  int seq = 0;  // its id
  std::string msg;
  std::string time;  // when it was sent
};

class MailBox {
 public:
  static void SetData(const Reply& json);

  static inline std::vector<MailInfo> list;
};

}  // namespace OV::Data
