// A request's URL-encoded fields. Whatever is malformed, missing or out of range refuses the call here.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace LocalServer {

class Form {
 public:
  Form() = default;
  explicit Form(std::string_view body);

  const std::string& Text(std::string_view name) const;
  std::string_view TextOrEmpty(std::string_view name) const;
  int Integer(std::string_view name, int lowest, int highest) const;
  int Id(std::string_view name, std::size_t count) const;  // 1 to count; another number is Error::NotFound
  bool Flag(std::string_view name) const;                  // True, False, 1 or 0

 private:
  std::map<std::string, std::string, std::less<>> fields;
};

}  // namespace LocalServer
