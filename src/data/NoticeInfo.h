#pragma once
// The notice that the lobby shows once a day.

#include <string>

namespace OV::Data {

class Reply;

class NoticeInfo {
 public:
  static void SetData(const Reply& json);

  static inline int bannerId = 0;  // 0 for no notice
  static inline std::string desc;
};

}  // namespace OV::Data
