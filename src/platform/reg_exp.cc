#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/reg_exp.h"

#include <pcre2.h>

#include "values/member_table.h"
#include "values/object_factory.h"
#include "values/script_error.h"
#include "values/text.h"

namespace brisvane {
namespace {

constexpr const char* kSource = "VBScript.RegExp";

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
    return "error " + std::to_string(code);
  return reinterpret_cast<const char*>(buffer);
}

struct CodeDeleter {
  void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
struct MatchDataDeleter {
  void operator()(pcre2_match_data* m) const { pcre2_match_data_free(m); }
};
struct ContextDeleter {
  void operator()(pcre2_match_context* m) const { pcre2_match_context_free(m); }
};
struct JitStackDeleter {
  void operator()(pcre2_jit_stack* s) const { pcre2_jit_stack_free(s); }
};

using Code = std::unique_ptr<pcre2_code, CodeDeleter>;

Code Compile(const std::string& pattern, bool ignore_case) {
  uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
  if (ignore_case) options |= PCRE2_CASELESS;
  int error = 0;
  PCRE2_SIZE offset = 0;
  Code code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options,
                          &error, &offset, nullptr));
  if (!code) {
    RaisePlatform("Syntax error in regular expression at offset " + std::to_string(offset) + ": " +
                      ErrorText(error),
                  kSource);
  }
  // Without JIT the interpreter runs under the same limits.
  pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE);
  return code;
}

// Steps one character forward from `at` (an empty match must not repeat).
size_t NextCharacter(std::string_view subject, size_t at) {
  if (at >= subject.size()) return at + 1;
  return at + text::SequenceLength(static_cast<unsigned char>(subject[at]));
}

}  // namespace

namespace {

constexpr Member<RegExpMatch> kMatchMembers[] = {
    {.name = "Value", .get = [](RegExpMatch& m) { return Variant(m.value()); }},
    {.name = "FirstIndex", .get = [](RegExpMatch& m) { return Variant(m.first_index()); }},
    {.name = "Length", .get = [](RegExpMatch& m) { return Variant(m.length()); }},
};

// Item is also the default member (no name).
Variant CallItem(RegExpMatches& matches, std::span<Variant> args) {
  if (args.size() != 1) RaiseRuntime(kErrNoMember);
  return Variant(matches.Item(CLng(ValueOf(args[0]))));
}

constexpr Member<RegExpMatches> kMatchesMembers[] = {
    {.name = "Count", .get = [](RegExpMatches& m) { return Variant(m.Count()); }},
    {.name = "Item", .call = CallItem},
    {.name = "", .call = CallItem},
};

constexpr Member<RegExp> kMembers[] = {
    {.name = "Execute",
     .call =
         [](RegExp& re, std::span<Variant> args) {
           if (args.size() != 1) RaiseRuntime(kErrWrongArgCount);
           return Variant(re.Execute(CStr(ValueOf(args[0]))));
         }},
    {.name = "Pattern",
     .get = [](RegExp& re) { return Variant(re.pattern()); },
     .let = [](RegExp& re, const Variant& v) { re.SetPattern(CStr(ValueOf(v))); }},
    {.name = "Global",
     .get = [](RegExp& re) { return Variant(re.global()); },
     .let = [](RegExp& re, const Variant& v) { re.SetGlobal(CBool(ValueOf(v))); }},
    {.name = "IgnoreCase",
     .get = [](RegExp& re) { return Variant(re.ignore_case()); },
     .let = [](RegExp& re, const Variant& v) { re.SetIgnoreCase(CBool(ValueOf(v))); }},
};

}  // namespace

Variant RegExpMatch::GetProperty(std::string_view name) {
  return GetMember<RegExpMatch>(kMatchMembers, *this, name);
}

const std::shared_ptr<RegExpMatch>& RegExpMatches::Item(int32_t index) const {
  if (index < 0 || index >= Count()) RaiseRuntime(kErrInvalidCall);
  return items_[static_cast<size_t>(index)];
}

Variant RegExpMatches::Invoke(std::string_view name, std::span<Variant> args) {
  return InvokeMember<RegExpMatches>(kMatchesMembers, *this, name, args);
}

std::shared_ptr<RegExpMatches> RegExp::Execute(std::string_view subject) const {
  const Code code = Compile(pattern_, ignore_case_);
  const RegExpLimits& limits = limits_;
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
      pcre2_match_data_create_from_pattern(code.get(), nullptr));
  std::unique_ptr<pcre2_match_context, ContextDeleter> context(pcre2_match_context_create(nullptr));
  std::unique_ptr<pcre2_jit_stack, JitStackDeleter> stack(
      pcre2_jit_stack_create(32 * 1024, 1024 * 1024, nullptr));
  if (!data || !context || !stack) RaisePlatform("Out of memory", kSource);
  pcre2_set_match_limit(context.get(), limits.match_limit);
  pcre2_set_depth_limit(context.get(), limits.depth_limit);
  pcre2_jit_stack_assign(context.get(), nullptr, stack.get());

  std::vector<std::shared_ptr<RegExpMatch>> found;
  const auto* bytes = reinterpret_cast<PCRE2_SPTR>(subject.data());
  size_t from = 0;
  size_t counted_bytes = 0, counted_chars = 0;  // characters before counted_bytes
  while (from <= subject.size()) {
    const int rc =
        pcre2_match(code.get(), bytes, subject.size(), from, 0, data.get(), context.get());
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0) RaisePlatform("Regular expression failed: " + ErrorText(rc), kSource);
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    const size_t start = ovector[0], end = ovector[1];
    counted_chars += text::Len(subject.substr(counted_bytes, start - counted_bytes));
    counted_bytes = start;
    const std::string value(subject.substr(start, end - start));
    found.push_back(std::make_shared<RegExpMatch>(value, static_cast<int32_t>(counted_chars),
                                                  static_cast<int32_t>(text::Len(value))));
    if (!global_) break;
    from = end > start ? end : NextCharacter(subject, end);
  }
  return std::make_shared<RegExpMatches>(std::move(found));
}

Variant RegExp::Invoke(std::string_view name, std::span<Variant> args) {
  return InvokeMember<RegExp>(kMembers, *this, name, args);
}

Variant RegExp::GetProperty(std::string_view name) {
  return GetMember<RegExp>(kMembers, *this, name);
}

void RegExp::LetProperty(std::string_view name, const Variant& value) {
  LetMember<RegExp>(kMembers, *this, name, value);
}

void RegisterRegExpObjects() {
  RegisterProgId("VBScript.RegExp", [] { return ObjectRef(std::make_shared<RegExp>()); });
}

}  // namespace brisvane
