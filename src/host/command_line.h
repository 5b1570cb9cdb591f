// The command line of brisvane-host: "serve" (the default) and its options.
#ifndef BRISVANE_HOST_COMMAND_LINE_H_
#define BRISVANE_HOST_COMMAND_LINE_H_

#include <map>
#include <span>
#include <string>
#include <vector>

namespace brisvane::host {

// One option of a command: what --help says of it, and what the command
// accepts.
struct OptionHelp {
  const char* name;   // without the leading "--"
  const char* value;  // what it takes ("N", "DIR"); nullptr for a flag
  const char* text;   // what it does
  // Its default as the help shows it; nullptr when it has none.
  std::string (*default_text)() = nullptr;
};

// One line per option: "  --port N    the port to listen on (default 8080)".
std::string OptionsHelpText(std::span<const OptionHelp> rows);

// "--name value" and "--name=value" pairs and the words between them.
struct CommandLine {
  std::vector<std::string> words;
  std::map<std::string, std::string> options;  // without the leading "--"

  // Parses argv[1..]; `flags` are the options that take no value. False
  // with a message for an option without its value.
  bool Parse(int argc, char** argv, const std::vector<std::string>& flags, std::string* error);
  bool Has(const std::string& name) const { return options.count(name) != 0; }
  std::string Get(const std::string& name, const std::string& fallback = "") const;
  // A whole number option; false with a message when it is no number.
  bool GetNumber(const std::string& name, unsigned long long* value, std::string* error) const;
  // False with a message for an option that is none of `rows` nor --help.
  bool OnlyKnown(std::span<const OptionHelp> rows, std::string* error) const;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_COMMAND_LINE_H_
