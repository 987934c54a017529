#include "scene/JsonTextScan.h"

#include <algorithm>
#include <set>

namespace SceneFile {

namespace {

// The offset just past the string that starts at `at` (a '"').
std::size_t SkipString(const std::string& text, std::size_t at) {
    // A backslash takes the next character with it, so the quote in \" does not end the string.
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t SkipSpace(const std::string& text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

}  // namespace

std::size_t FirstTooDeep(const std::string& text, int maxDepth) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Minus one because the loop's ++i then lands just past the closing quote.
            i = SkipString(text, i) - 1;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            // Kept at zero or above because this runs on unparsed text: in "]][[" the stray
            // closers must not cancel the openers that follow.
            depth = std::max(0, depth - 1);
        }
    }
    return std::string::npos;
}

ValuePlaces ScanValues(const std::string& text) {
    ValuePlaces places;
    std::vector<std::size_t>& out = places.values;
    std::vector<char> open;                   // '[' or '{' of each list or record we are in
    std::vector<std::set<std::string>> keys;  // the member names (as written) of each
    std::size_t at = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        at = 3;  // the parser skips a UTF-8 byte order mark
    // Before a value: inside a record, first its key and ':'.
    auto keyThenValue = [&]() -> bool {
        at = SkipSpace(text, at);
        if (!open.empty() && open.back() == '{') {
            if (at >= text.size() || text[at] != '"') return false;
            const std::size_t keyEnd = SkipString(text, at);
            // Keys are compared with their quotes and escapes as written, and only within their
            // own record; the first repeat found is the one kept.
            if (!keys.back().insert(text.substr(at, keyEnd - at)).second &&
                places.repeatedKey == std::string::npos) {
                places.repeatedKey = at;
            }
            at = SkipSpace(text, keyEnd);
            if (at >= text.size() || text[at] != ':') return false;
            at = SkipSpace(text, at + 1);
        }
        return at < text.size();
    };
    at = SkipSpace(text, at);
    bool expectValue = at < text.size();
    while (at < text.size()) {
        if (expectValue) {
            // For {"a": [1, 2]} this records 0, 6, 7 and 10: the record, the list, then its two
            // numbers. Keys get no offset.
            out.push_back(at);
            const char c = text[at];
            if (c == '[' || c == '{') {
                open.push_back(c);
                keys.emplace_back();
                at = SkipSpace(text, at + 1);
                const char close = c == '[' ? ']' : '}';
                if (at < text.size() && text[at] == close) {
                    open.pop_back();
                    keys.pop_back();
                    ++at;
                    expectValue = false;
                } else if (!keyThenValue()) {
                    break;
                }
                // expectValue stays true here: `at` already stands on the first item's value, past
                // its key in a record.
                continue;
            }
            if (c == '"') {
                at = SkipString(text, at);
            } else {
                while (at < text.size() && !IsSpace(text[at]) && text[at] != ',' &&
                       text[at] != ']' && text[at] != '}') {
                    ++at;
                }
            }
            expectValue = false;
            continue;
        }
        // After a value: a comma and the next one, or the end of the list or record.
        at = SkipSpace(text, at);
        if (at >= text.size() || open.empty()) break;
        if (text[at] == ',') {
            ++at;
            if (!keyThenValue()) break;
            expectValue = true;
        } else if (text[at] == ']' || text[at] == '}') {
            open.pop_back();
            keys.pop_back();
            ++at;
        } else {
            break;
        }
    }
    return places;
}

std::size_t SyntaxErrorAt(const std::string& text, std::size_t lastRead, SyntaxErrorKind kind) {
    const auto punctuation = [](char c) {
        return c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',';
    };
    const std::size_t read = std::min(lastRead, text.size());
    // The tokens up to the one that holds `read`, as the parser splits them: a string ends at its
    // closing quote or at a control character (which breaks it), a word at space, punctuation or
    // a quote.
    std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::size_t lastStart = std::string::npos, lastEnd = 0;
    while (true) {
        at = SkipSpace(text, at);
        if (at >= text.size() || at > read) break;
        std::size_t end = at + 1;
        if (text[at] == '"') {
            while (end < text.size() && text[end] != '"' &&
                   static_cast<unsigned char>(text[end]) >= 0x20) {
                end += text[end] == '\\' ? 2 : 1;
            }
            if (end < text.size() && text[end] == '"') ++end;
            end = std::min(end, text.size());
        } else if (!punctuation(text[at])) {
            while (end < text.size() && !IsSpace(text[end]) && !punctuation(text[end]) &&
                   text[end] != '"') {
                ++end;
            }
        }
        const bool holds = read < end;
        // A bad token is the word or string that ends right where the character read stands.
        if (holds && kind == SyntaxErrorKind::BadToken && at == read &&
            lastStart != std::string::npos && lastEnd == read &&
            (punctuation(text[at]) || text[at] == '"')) {
            return lastStart;
        }
        if (holds && kind != SyntaxErrorKind::EndOfInput) return at;
        lastStart = at;
        lastEnd = end;
        at = end;
    }
    if (kind == SyntaxErrorKind::EndOfInput) return lastStart == std::string::npos ? 0 : lastEnd;
    // The character read is a space (or the end) after the token that broke off.
    return lastStart == std::string::npos ? read : lastStart;
}

TextLines::TextLines(const std::string& text) {
    // Present even for empty text, so Line is at least 1 and the index in Column stays valid.
    _starts.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') _starts.push_back(i + 1);
    }
}

int TextLines::Line(std::size_t offset) const {
    return static_cast<int>(std::upper_bound(_starts.begin(), _starts.end(), offset) -
                            _starts.begin());
}

int TextLines::Column(std::size_t offset) const {
    return static_cast<int>(offset - _starts[static_cast<std::size_t>(Line(offset) - 1)]) + 1;
}

}  // namespace SceneFile
