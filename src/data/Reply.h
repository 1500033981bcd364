#pragma once
// A value in a reply of the game server, read leniently: whatever is missing or of the wrong kind reads as 0, false,
// empty text or no children, so no reply can make a reader fail. Cheap to copy; a copy keeps its document alive.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace OV::Data {

class Reply {
 public:
  Reply() = default;                          // absent
  static Reply Parse(std::string_view text);  // absent when the text is not JSON, or is `null`

  // Present, whatever the value: a member that holds `null` is present.
  explicit operator bool() const { return held != nullptr; }
  bool Has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
  bool IsArray() const;
  bool IsString() const;

  Reply operator[](std::string_view key) const;
  Reply At(std::size_t position) const;  // of an array, from 0
  std::size_t Count() const;             // of an array's elements or an object's members
  std::vector<Reply> Children() const;

  // Every value is read through its text: "12" is a number, 1.5 is not, and `null` is the text "null".
  std::string Text() const;  // without double quotes
  int Int() const;
  std::uint64_t Uint64() const;
  double Number() const;          // fractions allowed
  bool Bool() const;              // true for any text but "false" and the empty one; so 0 is true
  std::string LocalTime() const;  // a server date as device-clock text, empty for no date

  std::string Text(std::string_view key) const { return (*this)[key].Text(); }
  int Int(std::string_view key) const { return (*this)[key].Int(); }
  std::uint64_t Uint64(std::string_view key) const { return (*this)[key].Uint64(); }
  bool Bool(std::string_view key) const { return (*this)[key].Bool(); }
  std::string LocalTime(std::string_view key) const { return (*this)[key].LocalTime(); }

  // These leave the field as it is when the key is absent.
  void Update(std::string_view key, int& field) const;
  void Update(std::string_view key, std::uint64_t& field) const;

 private:
  explicit Reply(std::shared_ptr<const void> value) : held(std::move(value)) {}

  std::shared_ptr<const void> held;  // untyped, to keep the JSON library out of every screen
};

}  // namespace OV::Data
