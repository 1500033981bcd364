/*
 * Gives the shared enums their names and tells Fields which members of the two structs to handle.
 */
#include "play/Common.h"

#include "engine/scene/Fields.h"

namespace Common {

// The argument only picks the overload. A name's index must equal its enumerator's value: "Custom"
// stands at 1, as WindType::Custom does.
std::span<const char* const> EnumNames(WindType) {
  static constexpr const char* kNames[] = {"Random", "Custom"};
  return kNames;
}

std::span<const char* const> EnumNames(AIShotType) {
  static constexpr const char* kNames[] = {"Bad", "Good", "Best"};
  return kNames;
}

std::span<const char* const> EnumNames(GimmickType) {
  static constexpr const char* kNames[] = {"None",   "Wall",   "SteelBall", "SwitchGimmick", "Senser", "Domino",
                                           "Ballon", "Portal", "Car"};
  return kNames;
}

}  // namespace Common

void WindData::Describe(Fields& fields) { fields.FIELD(power).FIELD(angle); }

void AIDataValue::Describe(Fields& fields) { fields.FIELD(angle).FIELD(power).FIELD(gimmickType).FIELD(swing); }
