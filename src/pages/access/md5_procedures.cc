// The digest family as page procedures: MD5 and its private helpers, each
// under its own trap (Page::Call), with 32-bit words as Long Variants.
#include <cmath>

#include "access/md5.h"
#include "frame/class_rows.h"
#include "platform/code_page.h"
#include "values/script_error.h"

namespace brisvane::access::md5 {
namespace {

uint32_t Word(const Variant& v) { return static_cast<uint32_t>(CLng(ValueOf(v))); }
Variant Long(uint32_t w) { return Variant(static_cast<int32_t>(w)); }

void ExpectArgs(std::span<Variant> args, size_t n) {
  if (args.size() != n) RaiseRuntime(kErrWrongArgCount);
}

// Refilled on every call, so values a caller left in them change nothing.
void FillTables(Page& page) {
  Variant on_bits = Variant::Array(30);
  Variant powers = Variant::Array(30);
  for (size_t i = 0; i <= 30; ++i) {
    on_bits[i] = Variant(std::ldexp(1.0, static_cast<int>(i) + 1) - 1);
    powers[i] = Variant(std::ldexp(1.0, static_cast<int>(i)));
  }
  page.Prop("m_lOnBits") = std::move(on_bits);
  page.Prop("m_l2Power") = std::move(powers);
}

void Md5Proc(Page& page, std::span<Variant> args, Variant& result) {
  ExpectArgs(args, 1);
  FillTables(page);
  const Variant x = page.Call("ConvertToWordArray", args[0]);
  if (!x.IsArray()) RaiseRuntime(kErrTypeMismatch);
  std::vector<uint32_t> words;
  words.reserve(x.Items().size());
  for (const Variant& w : x.Items()) words.push_back(Word(w));
  if (words.empty()) RaiseRuntime(kErrSubscript);
  result = Variant(DigestWords(words));
}

void ConvertToWordArrayProc(Page&, std::span<Variant> args, Variant& result) {
  ExpectArgs(args, 1);
  // Null fails here, as sizing the array on a Null length would.
  const std::string message = CStr(ValueOf(args[0]));
  const std::vector<uint32_t> words = ConvertToWordArray(message, codepage::AnsiCodePage());
  Variant array = Variant::Array(words.size() - 1);
  for (size_t i = 0; i < words.size(); ++i) array[i] = Long(words[i]);
  result = std::move(array);
}

void LShiftProc(Page&, std::span<Variant> args, Variant& result) {
  ExpectArgs(args, 2);
  result = Long(LShift(Word(args[0]), CLng(ValueOf(args[1]))));
}

void RShiftProc(Page&, std::span<Variant> args, Variant& result) {
  ExpectArgs(args, 2);
  result = Long(RShift(Word(args[0]), CLng(ValueOf(args[1]))));
}

// Through the page's own shifts, so a shift they refuse is logged by their
// trap and counts as 0 here.
void RotateLeftProc(Page& page, std::span<Variant> args, Variant& result) {
  ExpectArgs(args, 2);
  const int32_t shift = CLng(ValueOf(args[1]));
  Variant left_args[2] = {args[0], Variant(shift)};
  Variant right_args[2] = {args[0], Variant(32 - shift)};
  const Variant left = page.Call("LShift", left_args);
  const Variant right = page.Call("RShift", right_args);
  result = Long((left.IsEmpty() ? 0 : Word(left)) | (right.IsEmpty() ? 0 : Word(right)));
}

void AddUnsignedProc(Page&, std::span<Variant> args, Variant& result) {
  ExpectArgs(args, 2);
  result = Long(Word(args[0]) + Word(args[1]));
}

using Aux = uint32_t (*)(uint32_t, uint32_t, uint32_t);

template <Aux kFn>
void AuxProc(Page&, std::span<Variant> args, Variant& result) {
  ExpectArgs(args, 3);
  result = Long(kFn(Word(args[0]), Word(args[1]), Word(args[2])));
}

// a := b + rotl(a + f(b, c, d) + word + constant, shift); a by reference.
template <Aux kFn>
void StepProc(Page&, std::span<Variant> args, Variant&) {
  ExpectArgs(args, 7);
  const uint32_t b = Word(args[1]);
  const uint32_t sum =
      Word(args[0]) + kFn(b, Word(args[2]), Word(args[3])) + Word(args[4]) + Word(args[6]);
  args[0] = Long(b + RotateLeft(sum, CLng(ValueOf(args[5]))));
}

void WordToHexProc(Page&, std::span<Variant> args, Variant& result) {
  ExpectArgs(args, 1);
  result = Variant(WordToHex(Word(args[0])));
}

struct Entry {
  std::string_view name;
  ProcFn fn;
};

// The private helpers, in the order the pages list them.
constexpr Entry kPrivateProcedures[] = {
    {"md5_FF", StepProc<AuxF>},
    {"md5_GG", StepProc<AuxG>},
    {"md5_HH", StepProc<AuxH>},
    {"md5_II", StepProc<AuxI>},
    {"LShift", LShiftProc},
    {"RShift", RShiftProc},
    {"RotateLeft", RotateLeftProc},
    {"AddUnsigned", AddUnsignedProc},
    {"md5_F", AuxProc<AuxF>},
    {"md5_G", AuxProc<AuxG>},
    {"md5_H", AuxProc<AuxH>},
    {"md5_I", AuxProc<AuxI>},
    {"ConvertToWordArray", ConvertToWordArrayProc},
    {"WordToHex", WordToHexProc},
};

}  // namespace

ProcEntry PublicProcedure() { return rows::Proc("MD5", Md5Proc); }

std::vector<ProcEntry> PrivateProcedures() {
  std::vector<ProcEntry> procedures;
  for (const Entry& entry : kPrivateProcedures) {
    procedures.push_back({entry.name, entry.fn, {}, true});
  }
  return procedures;
}

void AddDigestPage(ClassTable& table) {
  table.push_back(rows::Row(2, "inc\\md5.asp", rows::Args::kNone, "m_lOnBits m_l2Power", {},
                            rows::Join({PublicProcedure()}, PrivateProcedures())));
}

}  // namespace brisvane::access::md5
