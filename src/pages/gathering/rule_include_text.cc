#include "gathering/rule_include_text.h"

#include "frame/cleaning.h"
#include "platform/code_page.h"
#include "values/text.h"

namespace brisvane::gathering::rules {

bool FitsAnsiCodePage(std::string_view text) {
  const int code_page = codepage::AnsiCodePage();
  return codepage::Decode(codepage::Encode(text, code_page), code_page) == text;
}

std::string IncludeLiteral(std::string_view doubled) {
  std::string out = "\"";
  for (size_t i = 0; i < doubled.size(); ++i) {
    const char c = doubled[i];
    if (c == '\r' && i + 1 < doubled.size() && doubled[i + 1] == '\n') {
      out += "\" & vbCrLf & \"";
      ++i;
    } else if (c == '\r') {
      out += "\" & vbCr & \"";
    } else if (c == '\n') {
      out += "\" & vbLf & \"";
    } else if (c == '%' && i + 1 < doubled.size() && doubled[i + 1] == '>') {
      // "%>" would end the script block in the middle of the literal.
      out += "%\" & \"";
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string DoubledValue(const RuleField& field, const Variant& value) {
  const Variant v = ValueOf(value);
  if (v.IsNull()) return std::string();
  const std::string text = CStr(v);
  if (field.stored == Stored::kAsTyped) return Clean(Cleaning::kQuoteDoubling, text);
  // Undoubling and doubling again gives back every text the save pages
  // store, and evens out a stray quote of any other writer.
  return Clean(Cleaning::kQuoteDoubling, Clean(Cleaning::kQuoteUndoubling, text));
}

std::string RuleBlock(const RuleKind& kind, std::string_view id, std::span<const Variant> values) {
  std::string block = "Case \"";
  block.append(id);
  block += "\" \r\n";
  for (size_t i = 0; i < kind.fields.size() && i < values.size(); ++i) {
    block.append(kind.fields[i].variable);
    block += '=';
    block += IncludeLiteral(DoubledValue(kind.fields[i], values[i]));
    block += " \r\n";
  }
  block += "\r\n";
  return block;
}

std::string FillTemplate(std::string_view template_text, std::string_view blocks) {
  return text::Replace(template_text, kRulesPlaceholder, blocks) + "\r\n";
}

}  // namespace brisvane::gathering::rules
