#include "host/command_line.h"

#include <algorithm>
#include <charconv>

namespace brisvane::host {

bool CommandLine::Parse(int argc, char** argv, const std::vector<std::string>& flags,
                        std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      words.push_back(arg);
      continue;
    }
    arg = arg.substr(2);
    const size_t eq = arg.find('=');
    if (eq != std::string::npos) {
      options[arg.substr(0, eq)] = arg.substr(eq + 1);
    } else if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
      options[arg] = "1";
    } else if (i + 1 < argc) {
      options[arg] = argv[++i];
    } else {
      *error = "--" + arg + " needs a value";
      return false;
    }
  }
  return true;
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
  auto it = options.find(name);
  return it == options.end() ? fallback : it->second;
}

bool CommandLine::GetNumber(const std::string& name, unsigned long long* value,
                            std::string* error) const {
  auto it = options.find(name);
  if (it == options.end()) return true;
  const std::string& s = it->second;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), *value);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    *error = "--" + name + " needs a whole number";
    return false;
  }
  return true;
}

}  // namespace brisvane::host
