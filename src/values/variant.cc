#include "values/variant.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "values/date_time.h"
#include "values/object.h"
#include "values/script_error.h"

namespace brisvane {

Variant::Variant(ObjectRef v) : value_(std::move(v)) {}

Variant::Variant(const Variant& other) { *this = other; }

Variant& Variant::operator=(const Variant& other) {
  if (this == &other) return *this;
  if (const auto* arr = std::get_if<std::unique_ptr<VariantArray>>(&other.value_)) {
    value_ = std::make_unique<VariantArray>(**arr);
  } else {
    std::visit(
        [this](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (!std::is_same_v<T, std::unique_ptr<VariantArray>>) value_ = v;
        },
        other.value_);
  }
  return *this;
}

Variant Variant::Null() {
  Variant v;
  v.value_ = NullTag{};
  return v;
}

Variant Variant::Array(size_t upper) {
  Variant v;
  auto arr = std::make_unique<VariantArray>();
  arr->items.resize(upper + 1);
  v.value_ = std::move(arr);
  return v;
}

VarType Variant::type() const {
  switch (value_.index()) {
    case 0:
      return VarType::kEmpty;
    case 1:
      return VarType::kNull;
    case 2:
      return VarType::kInteger;
    case 3:
      return VarType::kLong;
    case 4:
      return VarType::kDouble;
    case 5:
      return VarType::kDate;
    case 6:
      return VarType::kString;
    case 7:
      return VarType::kBoolean;
    case 8:
      return VarType::kObject;
    default:
      return VarType::kArray;
  }
}

bool Variant::IsNumber() const {
  switch (type()) {
    case VarType::kInteger:
    case VarType::kLong:
    case VarType::kDouble:
    case VarType::kBoolean:
      return true;
    default:
      return false;
  }
}

const char* Variant::TypeName() const {
  static const char* const kNames[] = {"Empty", "Null",   "Integer", "Long",   "Double",
                                       "Date",  "String", "Boolean", "Object", "Variant()"};
  return kNames[value_.index()];
}

namespace {
template <class T, class S>
const T& Get(const S& storage) {
  const T* p = std::get_if<T>(&storage);
  if (!p) RaiseRuntime(kErrTypeMismatch);
  return *p;
}
}  // namespace

int16_t Variant::AsInteger() const { return Get<int16_t>(value_); }
int32_t Variant::AsLong() const { return Get<int32_t>(value_); }
double Variant::AsDouble() const { return Get<double>(value_); }
DateValue Variant::AsDate() const { return Get<DateValue>(value_); }
const std::string& Variant::AsString() const { return Get<std::string>(value_); }
bool Variant::AsBoolean() const { return Get<bool>(value_); }

const ObjectRef& Variant::AsObject() const {
  const ObjectRef* p = std::get_if<ObjectRef>(&value_);
  if (!p) RaiseRuntime(kErrObjectRequired);
  return *p;
}

std::vector<Variant>& Variant::Items() {
  auto* p = std::get_if<std::unique_ptr<VariantArray>>(&value_);
  if (!p) RaiseRuntime(kErrTypeMismatch);
  return (*p)->items;
}

const std::vector<Variant>& Variant::Items() const {
  const auto* p = std::get_if<std::unique_ptr<VariantArray>>(&value_);
  if (!p) RaiseRuntime(kErrTypeMismatch);
  return (*p)->items;
}

Variant& Variant::operator[](size_t index) {
  auto& items = Items();
  if (index >= items.size()) RaiseRuntime(kErrSubscript);
  return items[index];
}

const Variant& Variant::operator[](size_t index) const {
  const auto& items = Items();
  if (index >= items.size()) RaiseRuntime(kErrSubscript);
  return items[index];
}

Variant ValueOf(const Variant& v) {
  if (!v.IsObject()) return v;
  const ObjectRef& obj = v.AsObject();
  if (!obj) RaiseRuntime(kErrObjectRequired);
  if (!obj->HasDefaultValue()) RaiseRuntime(kErrNoMember);
  return ValueOf(obj->DefaultValue());
}

std::string NumberText(double v) {
  if (v == 0) return "0";
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  return buf;
}

bool ParseNumber(std::string_view s, double* out) {
  size_t b = 0, e = s.size();
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  if (b == e) return false;
  size_t i = b;
  if (s[i] == '+' || s[i] == '-') ++i;
  size_t digits = 0;
  while (i < e && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < e && s[i] == '.') {
    ++i;
    while (i < e && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < e && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < e && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < e && s[i] >= '0' && s[i] <= '9') ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  if (i != e) return false;
  std::string text(s.substr(b, e - b));
  double v = std::strtod(text.c_str(), nullptr);
  if (std::isinf(v)) return false;
  *out = v;
  return true;
}

bool IsNumericText(std::string_view text) {
  double ignored;
  return ParseNumber(text, &ignored);
}

bool IsNumeric(const Variant& in) {
  Variant v = in.IsObject() ? ValueOf(in) : in;
  switch (v.type()) {
    case VarType::kEmpty:
    case VarType::kInteger:
    case VarType::kLong:
    case VarType::kDouble:
    case VarType::kBoolean:
      return true;
    case VarType::kString:
      return IsNumericText(v.AsString());
    default:
      return false;
  }
}

bool IsBlank(const Variant& v) {
  return v.IsEmpty() || v.IsNull() || (v.IsString() && v.AsString().empty());
}

std::string CStr(const Variant& in) {
  const Variant v = ValueOf(in);
  switch (v.type()) {
    case VarType::kEmpty:
      return std::string();
    case VarType::kNull:
      RaiseRuntime(kErrInvalidNull);
    case VarType::kInteger:
      return std::to_string(v.AsInteger());
    case VarType::kLong:
      return std::to_string(v.AsLong());
    case VarType::kDouble:
      return NumberText(v.AsDouble());
    case VarType::kDate:
      return DateText(v.AsDate());
    case VarType::kString:
      return v.AsString();
    case VarType::kBoolean:
      return v.AsBoolean() ? "True" : "False";
    default:
      RaiseRuntime(kErrTypeMismatch);
  }
}

double CDbl(const Variant& in) {
  const Variant v = ValueOf(in);
  switch (v.type()) {
    case VarType::kEmpty:
      return 0;
    case VarType::kNull:
      RaiseRuntime(kErrInvalidNull);
    case VarType::kInteger:
      return v.AsInteger();
    case VarType::kLong:
      return v.AsLong();
    case VarType::kDouble:
      return v.AsDouble();
    case VarType::kDate:
      return v.AsDate().serial;
    case VarType::kBoolean:
      return v.AsBoolean() ? -1 : 0;
    case VarType::kString: {
      double d;
      if (!ParseNumber(v.AsString(), &d)) RaiseRuntime(kErrTypeMismatch);
      return d;
    }
    default:
      RaiseRuntime(kErrTypeMismatch);
  }
}

namespace {
double RoundHalfEven(double d) {
  // nearbyint honours the rounding mode, which is round-to-nearest-even
  // unless someone changed it; be explicit.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(d);
  std::fesetround(saved);
  return r;
}
}  // namespace

int32_t CLng(const Variant& v) {
  const double r = RoundHalfEven(CDbl(v));
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) RaiseRuntime(kErrOverflow);
  return static_cast<int32_t>(r);
}

int16_t CInt(const Variant& v) {
  const double r = RoundHalfEven(CDbl(v));
  if (!(r >= -32768.0 && r <= 32767.0)) RaiseRuntime(kErrOverflow);
  return static_cast<int16_t>(r);
}

bool CBool(const Variant& in) {
  const Variant v = ValueOf(in);
  switch (v.type()) {
    case VarType::kBoolean:
      return v.AsBoolean();
    case VarType::kString: {
      const std::string& s = v.AsString();
      if (NamesEqual(s, "true")) return true;
      if (NamesEqual(s, "false")) return false;
      return CDbl(v) != 0;
    }
    default:
      return CDbl(v) != 0;
  }
}

DateValue CDate(const Variant& in) {
  const Variant v = ValueOf(in);
  switch (v.type()) {
    case VarType::kDate:
      return v.AsDate();
    case VarType::kNull:
      RaiseRuntime(kErrInvalidNull);
    case VarType::kString: {
      DateValue d;
      if (ParseDateText(v.AsString(), &d)) return d;
      double n;
      if (ParseNumber(v.AsString(), &n)) return DateValue{n};
      RaiseRuntime(kErrTypeMismatch);
    }
    default:
      return DateValue{CDbl(v)};
  }
}

int CompareText(const Variant& a, const Variant& b) {
  const int c = CStr(a).compare(CStr(b));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareNumber(const Variant& a, const Variant& b) {
  const double x = CDbl(a), y = CDbl(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace brisvane
