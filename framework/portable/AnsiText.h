// Code page 1252 text: conversion to and from UTF-16 and UTF-8, and the
// national-letter case rules Windows applies to that code page.
//
//   AnsiToWide / WideToAnsi   1252 <-> UTF-16 (UTF-32 where wchar_t is 32 bits)
//   Utf8ToAnsi / AnsiToUtf8   1252 <-> UTF-8
//   AnsiUpperCase ...         case mapping and comparison with national letters
//   operator""_cp             a UTF-8 source literal as 1252 text
#pragma once

#include "Exception.h"

#include <string>
#include <string_view>

namespace vx {

// Bytes 0x80-0x9F become their Windows-1252 characters; the five undefined
// ones (0x81 0x8D 0x8F 0x90 0x9D) become U+0081 and so on.
std::wstring AnsiToWide(std::string_view text);
// Characters code page 1252 cannot hold become '?', a surrogate pair one '?'.
String WideToAnsi(std::wstring_view text);

// Bytes that are not valid UTF-8 are taken as code page 1252 bytes.
String Utf8ToAnsi(std::string_view text);
String AnsiToUtf8(std::string_view text);
// Appends the UTF-8 form of a code point up to U+10FFFF.
void AppendUtf8(String& out, char32_t codePoint);

// Case mapping as Windows does it for code page 1252: ASCII letters, the
// accented letters, and š/Š, œ/Œ, ž/Ž, ÿ/Ÿ; ß and µ have no other case.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
String AnsiUpperCase(std::string_view text);
String AnsiLowerCase(std::string_view text);

// Compares byte by byte (unsigned) after fold; <0, 0 or >0.
int CompareFolded(std::string_view a, std::string_view b, char (*fold)(char));
// Byte-wise comparisons (unsigned); <0, 0 or >0.
int AnsiCompareStr(std::string_view a, std::string_view b);
// As AnsiCompareStr after AnsiUpperCase of both.
int AnsiCompareText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);

namespace literals {
// "Hjælp"_cp: the UTF-8 source literal as code page 1252 text.
String operator""_cp(const char* text, std::size_t length);
}  // namespace literals

}  // namespace vx
