// Variant: the one value type of the component. Every page property,
// argument and result is a Variant, with the classic server-script rules
// for conversions. Text is UTF-8; lengths and positions count characters
// (see values/text.h).
#ifndef BRISVANE_VALUES_VARIANT_H_
#define BRISVANE_VALUES_VARIANT_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace brisvane {

class Object;
using ObjectRef = std::shared_ptr<Object>;

// A date-time as a day count from 1899-12-30 (local time); the fraction is
// the time of day.
struct DateValue {
  double serial = 0;
  friend bool operator==(DateValue a, DateValue b) { return a.serial == b.serial; }
};

enum class VarType {
  kEmpty,
  kNull,
  kInteger,  // 16-bit
  kLong,     // 32-bit
  kDouble,
  kDate,
  kString,
  kBoolean,
  kObject,
  kArray,
};

class Variant;
// Arrays have value semantics like every other Variant: copying a Variant
// copies its array.
struct VariantArray {
  std::vector<Variant> items;
};

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(int16_t v) : value_(v) {}
  Variant(int32_t v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(DateValue v) : value_(v) {}
  Variant(std::string v) : value_(std::move(v)) {}
  Variant(std::string_view v) : value_(std::string(v)) {}
  Variant(const char* v) : value_(std::string(v)) {}
  Variant(bool v) : value_(v) {}
  Variant(ObjectRef v);  // a null pointer gives an object Variant holding Nothing
  template <class T, class = std::enable_if_t<!std::is_same_v<T, Object> &&
                                              std::is_convertible_v<T*, Object*>>>
  Variant(std::shared_ptr<T> v) : Variant(ObjectRef(std::move(v))) {}

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept = default;
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept = default;

  static Variant Null();
  static Variant Nothing() { return Variant(ObjectRef()); }
  // An array with indices 0 to upper, every element Empty.
  static Variant Array(size_t upper);

  VarType type() const;
  bool IsEmpty() const { return type() == VarType::kEmpty; }
  bool IsNull() const { return type() == VarType::kNull; }
  bool IsString() const { return type() == VarType::kString; }
  bool IsObject() const { return type() == VarType::kObject; }
  bool IsArray() const { return type() == VarType::kArray; }
  // Integer, Long, Double or Boolean... not Date: the types arithmetic takes
  // directly.
  bool IsNumber() const;

  // Raw access; each requires the matching type (Type mismatch otherwise).
  int16_t AsInteger() const;
  int32_t AsLong() const;
  double AsDouble() const;
  DateValue AsDate() const;
  const std::string& AsString() const;
  bool AsBoolean() const;
  const ObjectRef& AsObject() const;  // Object required when not an object
  std::vector<Variant>& Items();      // Type mismatch when not an array
  const std::vector<Variant>& Items() const;
  // Element of an array (Subscript out of range outside it).
  Variant& operator[](size_t index);
  const Variant& operator[](size_t index) const;

  // A short name of the type for messages and tests ("Empty", "Long", ...).
  const char* TypeName() const;

 private:
  struct NullTag {};
  using Storage = std::variant<std::monostate, NullTag, int16_t, int32_t, double, DateValue,
                               std::string, bool, ObjectRef, std::unique_ptr<VariantArray>>;
  Storage value_;
};

// The value itself, or the default value of an object (a database field
// gives its content). Raises Object required for Nothing and "Object doesn't
// support this property or method" for an object without a default value.
Variant ValueOf(const Variant& v);

// Conversions with the classic rules. Each raises Type mismatch for a value
// it cannot take, Invalid use of Null for Null, Overflow outside the range.
std::string CStr(const Variant& v);  // Empty gives ""
double CDbl(const Variant& v);       // Empty gives 0; text must be numeric
int32_t CLng(const Variant& v);      // half-to-even rounding
int16_t CInt(const Variant& v);      // half-to-even rounding
bool CBool(const Variant& v);
DateValue CDate(const Variant& v);

// Text form of a number: up to 15 significant digits, no trailing zeros,
// exponent form below 1e-4 and from 1e15 ("0.5", "12345", "1E+15", "1E-05").
std::string NumberText(double v);

// The numeric test: text with optional blanks around it, a sign, digits with
// an optional decimal point, an optional exponent. Empty counts as numeric,
// Null and Date do not, numbers and Booleans do.
bool IsNumeric(const Variant& v);
bool IsNumericText(std::string_view text);
// Parses text under the numeric test; false when it fails.
bool ParseNumber(std::string_view text, double* out);

// "Empty", Null or the zero-length text.
bool IsBlank(const Variant& v);

// Comparisons: -1, 0, 1. Texts compare by character code; numbers by value
// (texts are converted, raising Type mismatch when not numeric).
int CompareText(const Variant& a, const Variant& b);
int CompareNumber(const Variant& a, const Variant& b);

}  // namespace brisvane

#endif  // BRISVANE_VALUES_VARIANT_H_
