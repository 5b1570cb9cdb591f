// Code pages: conversion between the component's UTF-8 text and the bytes
// of a Windows code page or a named character set (labels as browsers read
// them: "gb2312" decodes as GBK, "iso-8859-1" as windows-1252).
#ifndef BRISVANE_PLATFORM_CODE_PAGE_H_
#define BRISVANE_PLATFORM_CODE_PAGE_H_

#include <string>
#include <string_view>

namespace brisvane::codepage {

inline constexpr int kGbk = 936;
inline constexpr int kUtf8 = 65001;

// The server's ANSI code page: the code page of the character codes the
// password digest works on (and of the text files the component reads and
// writes). A host setting, 936 by default; set it before serving.
int AnsiCodePage();
void SetAnsiCodePage(int code_page);

// True when the code page number is one this system converts.
bool IsSupported(int code_page);

// UTF-8 text to the code page; a character the code page lacks becomes "?".
std::string Encode(std::string_view utf8, int code_page);
// Bytes of the code page to UTF-8; a broken sequence becomes U+FFFD.
std::string Decode(std::string_view bytes, int code_page);

// The code page of a character-set label ("gb2312", "GBK", "utf-8",
// "big5", "iso-8859-1", ...); 0 when unknown.
int CodePageOfCharset(std::string_view label);
// The label a Content-Type names for the code page ("gb2312" for 936,
// "utf-8" for 65001, ...).
std::string CharsetOfCodePage(int code_page);

// Decoding in a named character set; raises a platform error for an
// unknown label.
std::string DecodeCharset(std::string_view bytes, std::string_view label);

}  // namespace brisvane::codepage

#endif  // BRISVANE_PLATFORM_CODE_PAGE_H_
