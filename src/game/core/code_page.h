#pragma once
// The game keeps its texts in UTF-8. Files and the hall-of-fame form travel in the game's 8-bit code page,
// Windows-1252: one byte per character, every Latin-1 letter plus the typographic marks of 0x80..0x9F.

#include <string>
#include <vector>

namespace tycorra {

// UTF-8 to Windows-1252. A character the code page lacks, and any byte that is not valid UTF-8, becomes "?".
std::string ToCodePage(const std::string& utf8);
// Windows-1252 to UTF-8. Every byte has a meaning; the five bytes the code page leaves open map to the
// control characters of the same number, so that any file reads back without failing.
std::string FromCodePage(const std::string& bytes);
// True when every character of the text survives ToCodePage unchanged.
bool FitsCodePage(const std::string& utf8);

// The code points of a UTF-8 text; an invalid byte gives U+FFFD.
std::vector<char32_t> DecodeUtf8(const std::string& utf8);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace tycorra
