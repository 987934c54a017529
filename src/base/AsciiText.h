#pragma once
// Lower-casing, comparing and trimming of text whose letters that matter are ASCII (schemes and
// hosts of addresses, header names, file extensions, locale names). ASCII only, in any locale:
// bytes outside A-Z (a UTF-8 letter's among them) stay as they are, so a locale's idea of a
// letter never changes what the app recognises.
#include <string>
#include <string_view>

namespace Base {

// 'A'-'Z' as 'a'-'z'; every other byte as it is.
char Lower(char c);
std::string Lower(std::string_view text);

// The same text but for the case of ASCII letters ("Content-Type" and "content-type").
bool EqualsNoCase(std::string_view a, std::string_view b);

// The text without the blanks (space, tab, CR, LF) at its start and end; only blanks gives "".
std::string Trim(std::string_view text);

}  // namespace Base
