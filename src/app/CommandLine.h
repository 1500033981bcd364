#pragma once
// The options of the game and its tools. A bad option, or an exception from the program, becomes one line on the
// error stream and a non-zero exit code.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace CLI {
class App;
}

class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& purpose);
  ~CommandLine();

  void Option(const std::string& name, std::string& value, const std::string& help);
  void Choice(const std::string& name, std::string& value, const std::vector<std::string>& choices,
              const std::string& help);
  void Size(const std::string& name, glm::ivec2& value, const std::string& help);  // WxH
  void Required(const std::string& name, std::string& value, const std::string& help);
  void Rest(const std::string& name, std::vector<std::string>& values, const std::string& help);
  void Hidden(const std::string& name, std::string& value);

  // Returns the exit code; `program` says whether it went well.
  int Run(int count, char** words, const std::function<bool()>& program);

 private:
  std::unique_ptr<CLI::App> parser;
};
