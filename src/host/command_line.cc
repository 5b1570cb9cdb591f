#include "command_line.h"

#include <algorithm>
#include <charconv>

namespace brisvane::host {

bool CommandLine::Parse(int argc, char** argv, const std::vector<std::string>& flags,
                        std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.substr(0, 2) != "--") {
      words.emplace_back(arg);
      continue;
    }
    const std::string_view body = arg.substr(2);
    const size_t eq = body.find('=');
    const std::string name(body.substr(0, eq));
    if (eq != std::string_view::npos) {
      options.insert_or_assign(name, std::string(body.substr(eq + 1)));
    } else if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
      options.insert_or_assign(name, std::string("1"));
    } else if (i + 1 < argc) {
      options.insert_or_assign(name, std::string(argv[++i]));
    } else {
      *error = "--" + name + " needs a value";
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

bool CommandLine::OnlyKnown(std::span<const OptionHelp> rows, std::string* error) const {
  for (const auto& [name, value] : options) {
    const bool known = name == "help" || std::any_of(rows.begin(), rows.end(),
                                                     [&](const auto& r) { return name == r.name; });
    if (!known) {
      *error = "unknown option --" + name;
      return false;
    }
  }
  return true;
}

std::string OptionsHelpText(std::span<const OptionHelp> rows) {
  constexpr size_t kTextColumn = 32;
  std::string out;
  for (const OptionHelp& row : rows) {
    std::string line = "  --" + std::string(row.name);
    if (row.value) line += " " + std::string(row.value);
    line.resize(std::max(line.size() + 2, kTextColumn), ' ');
    line += row.text;
    if (row.default_text) line += " (default " + row.default_text() + ")";
    out += line + "\n";
  }
  return out;
}

}  // namespace brisvane::host
