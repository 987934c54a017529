#pragma once
// Plain scans over a JSON text that the parser does not offer: how deep it nests (before parsing,
// so that deep text never reaches code that recurses) and where each value starts (after a
// successful parse, so that every value can name its line and column). Both are loops over the
// text, never recursive.
#include <cstddef>
#include <string>
#include <vector>

namespace SceneFile {

// The offset of the first "[" or "{" that opens level maxDepth + 1 (strings skipped), or npos.
std::size_t FirstTooDeep(const std::string& text, int maxDepth);

// Where the values of a valid JSON text start, in document order (a list or record before its
// items, items in file order), and the first member name that a record repeats (as written; npos
// when none does). Stops early on text that is not JSON.
struct ValuePlaces {
    std::vector<std::size_t> values;
    std::size_t repeatedKey = std::string::npos;
};
ValuePlaces ScanValues(const std::string& text);

// Where a syntax error is to be shown, given the offset of the last character the parser read
// (npos or past the end: it read to the end):
// - UnexpectedToken: the parser read a whole token that does not fit here; its first character.
// - BadToken: a token broke off at the character read (a string with a line break in it, "tru",
//   "1."); the token's first character.
// - EndOfInput: the text ended early; just after its last token, where the rest is missing.
enum class SyntaxErrorKind { UnexpectedToken, BadToken, EndOfInput };
std::size_t SyntaxErrorAt(const std::string& text, std::size_t lastRead, SyntaxErrorKind kind);

// Line and column (from 1, columns counted in bytes) of offsets of one text.
class TextLines {
public:
    explicit TextLines(const std::string& text);
    int Line(std::size_t offset) const;
    int Column(std::size_t offset) const;

private:
    std::vector<std::size_t> _starts;  // offset of each line's first character
};

}  // namespace SceneFile
