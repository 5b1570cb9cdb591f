// The password digest stored in admin.password: RFC 1321 MD5 over the
// characters' ANSI code-page codes, of which only the second and third
// state words are printed (16 lower-case hex characters). It is a weak
// digest, kept because the stored passwords are in this form.
//
// One implementation serves the three pages that carry the digest family
// (md5.asp, login.asp, admin_ok.asp): the plain functions below, and the
// page procedures that wrap them, which those pages list in their rows.
#ifndef BRISVANE_ACCESS_MD5_H_
#define BRISVANE_ACCESS_MD5_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/class_table.h"

namespace brisvane::access::md5 {

// Shifts within 32 bits; a shift outside 0..31 raises Overflow.
uint32_t LShift(uint32_t value, int32_t shift);
uint32_t RShift(uint32_t value, int32_t shift);  // logical
uint32_t RotateLeft(uint32_t value, int32_t shift);

// The auxiliary functions F, G, H and I of RFC 1321.
uint32_t AuxF(uint32_t x, uint32_t y, uint32_t z);
uint32_t AuxG(uint32_t x, uint32_t y, uint32_t z);
uint32_t AuxH(uint32_t x, uint32_t y, uint32_t z);
uint32_t AuxI(uint32_t x, uint32_t y, uint32_t z);

// The character's code in the code page as a signed 16-bit number: 0..255
// for a single byte, lead * 256 + trail (negative from 8000 hex) for two.
int16_t CharacterCode(char32_t ch, int code_page);

// The message words of `text` (UTF-8): one position per character, each
// code sign-extended and OR-ed into its word unmasked, then the end marker
// and the length in bits.
std::vector<uint32_t> ConvertToWordArray(std::string_view text, int code_page);

// The 8 upper-case hex digits of the value's bytes, least significant first.
std::string WordToHex(uint32_t value);

// The 16 lower-case hex characters of the digest of the word array.
std::string DigestWords(const std::vector<uint32_t>& words);
// Of a text, with the server's ANSI code page.
std::string Digest(std::string_view text);

// The procedures of the pages that carry the digest: the public MD5, and
// its private helpers.
ProcEntry PublicProcedure();
std::vector<ProcEntry> PrivateProcedures();
// The row of inc\md5.asp.
void AddDigestPage(ClassTable& table);

}  // namespace brisvane::access::md5

#endif  // BRISVANE_ACCESS_MD5_H_
