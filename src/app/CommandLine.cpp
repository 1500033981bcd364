/*
 * Puts a CLI11 parser behind a few calls that each tie an option to a variable of the caller, then
 * parses and runs the program in one go. Run writes the words of the command line into those
 * variables, so they have to outlive it, and a variable whose option isn't given keeps the value
 * it had. Options have to be declared before Run.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

CommandLine::CommandLine(const std::string& program, const std::string& purpose)
    : parser(std::make_unique<CLI::App>(purpose, program)) {
  parser->set_version_flag("--version", program + " " TANDREL_VERSION);
}

// Defined here, where CLI::App is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
  parser->add_option(name, value, help);
}

void CommandLine::Choice(const std::string& name, std::string& value, const std::vector<std::string>& choices,
                         const std::string& help) {
  parser->add_option(name, value, help)->check(CLI::IsMember(choices));
}

void CommandLine::Size(const std::string& name, glm::ivec2& value, const std::string& help) {
  static constexpr int kSmallest = 90, kLargest = 8192;
  const auto read = [name, &value](const std::string& text) {
    char leftOver = 0;
    // The third conversion catches leftovers: 1280x720 fills two fields and passes, 1280x720p
    // fills three and is refused. At most five characters for each number keep it within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &value.x, &value.y, &leftOver) != 2 ||
        std::min(value.x, value.y) < kSmallest || std::max(value.x, value.y) > kLargest) {
      throw CLI::ValidationError(name, fmt::format("{} is not WxH, each from {} to {}", text, kSmallest, kLargest));
    }
  };
  parser->add_option_function<std::string>(name, read, help)->type_name("WxH");
}

void CommandLine::Required(const std::string& name, std::string& value, const std::string& help) {
  parser->add_option(name, value, help)->required();
}

void CommandLine::Rest(const std::string& name, std::vector<std::string>& values, const std::string& help) {
  parser->add_option(name, values, help);
}

// The empty group keeps the option out of the help text; it is still parsed like the others.
void CommandLine::Hidden(const std::string& name, std::string& value) { parser->add_option(name, value)->group(""); }

int CommandLine::Run(int count, char** words, const std::function<bool()>& program) {
  try {
    parser->parse(count, words);
    return program() ? 0 : 1;
  } catch (const CLI::Success& request) {
    // CLI11 throws Success for --help and --version. It is a std::exception too, so its handler
    // has to come first, or both would end as errors.
    return parser->exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", parser->get_name(), error.what());
    // 2 is for a command line that can't be parsed, 1 for an exception from the program itself.
    return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
  }
}
