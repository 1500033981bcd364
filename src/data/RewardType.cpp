/*
 * Reads one prize row, leaving the caller to name the key that holds `param`.
 */
#include "data/RewardType.h"

#include "data/Reply.h"

namespace OV::Data {

void Prize::SetData(const Reply& row, std::string_view paramKey) {
  id = row.Int("ID");
  type = RewardType{row.Int("TYPE")};
  num = row.Int("NUM");
  param = row.Int(paramKey);
}

}  // namespace OV::Data
