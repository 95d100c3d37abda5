// Windows-1252 ("ANSI"), the encoding of deck records and data files, and the way to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

// Every byte has a character of its own, so Utf8ToAnsi gives the same bytes back.
std::string AnsiToUtf8(std::string_view ansi);

// A character that Windows-1252 lacks becomes its nearest look-alike, or else "?".
std::string Utf8ToAnsi(std::string_view utf8);

// Whether Utf8ToAnsi can do without a "?" of its own.
bool FitsAnsi(std::string_view utf8);

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// The order of every sorted list: by character, without regard to case.
bool AnsiLessText(std::string_view left, std::string_view right);
