// Conversion between the program's UTF-8 texts and the Windows-1250 bytes of its files (iconv).
//
// Rule for characters Windows-1250 cannot hold: the edit boxes refuse them at input
// (FilterCp1250), so they never reach a file. Should one arrive anyway, ToCp1250 reports it and
// ToCp1250Lossy writes '?' in its place: a file never receives a byte that decodes to something
// else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Windows-1250 bytes of a UTF-8 text; nullopt when the text is not valid UTF-8 or holds a
// character that Windows-1250 cannot hold.
std::optional<std::string> ToCp1250(std::string_view utf8);

// As ToCp1250, with '?' for each character that cannot be converted.
std::string ToCp1250Lossy(std::string_view utf8);

// The UTF-8 text of Windows-1250 bytes; the five unassigned bytes (0x81 0x83 0x88 0x90 0x98)
// read as '?'.
std::string FromCp1250(std::string_view bytes);

// The text without the characters Windows-1250 cannot hold (used by edit boxes at input).
std::string FilterCp1250(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text, as the edit boxes count their limit.
std::size_t Utf8Length(std::string_view utf8);
