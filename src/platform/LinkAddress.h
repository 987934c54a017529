#pragma once
// Which addresses the app hands to the system browser: absolute ones, a scheme (a letter, then
// letters, digits, "+", "-" or ".") and ":" with something after it, so "https:", "mailto:",
// "tel:", the store's "market:", the game's own scheme and other apps' links all open. Refused:
// - an address without a scheme, and so one that begins with "-" and would read as a program
//   option;
// - one holding a space or a control character, which no well-formed address has;
// - the schemes that open local files or run code where the browser opens them: file:, content:
//   (an Android app's files), jar: and view-source: (they wrap another address, a file: one too),
//   filesystem: and blob: (the browser's own stored data), data:, javascript: and vbscript:.
// Schemes compare without regard to case. What follows the scheme is the address's own business:
// it reaches the browser as one argument.
#include <string_view>

namespace Platform {

bool IsOpenableLinkAddress(std::string_view address);

}  // namespace Platform
