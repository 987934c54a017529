/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, and builds and reads Java
 * strings on top of that. The two decoding loops do the checking; the append helpers only encode,
 * so they must be given a valid code point, never a surrogate. The JNI ends pass explicit lengths,
 * so a NUL inside the text survives in both directions.
 */
#include "platform/jni/JavaText.h"

#include <cstdint>

namespace Platform::Jni {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Above U+FFFF a pair is written: U+1F600 less 0x10000 is 0xF600, whose top ten bits (0x3D) give
// D83D and low ten (0x200) give DE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Each input byte yields at most one UTF-16 unit, so the string does not grow past this.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
        } else {
            // A stray continuation byte, C0 or C1 (which could only begin overlong forms) and F5
            // upwards (past U+10FFFF) are replaced one byte at a time.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + taken < text.size() &&
               (static_cast<std::uint8_t>(text[i + taken]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<std::uint8_t>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // Two-byte overlong forms need no test here, because a lead below C2 was refused above.
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        if (taken < length || overlong || surrogate || cp > 0x10FFFF) {
            // One replacement per maximal bad prefix, then go on after it.
            out.push_back(kReplacement);
            // The byte that broke the sequence is not counted in taken, so it is read again as a
            // lead: E2 82 41 gives U+FFFD, then "A".
            i += taken;
            continue;
        }
        AppendUtf16(out, cp);
        i += length;
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600; the extra increment then
            // skips the low half.
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) +
                                (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

jstring NewJavaString(JNIEnv& env, std::string_view text) {
    const std::u16string units = Utf16FromUtf8(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env.NewString(reinterpret_cast<const jchar*>(units.data()),
                         static_cast<jsize>(units.size()));
}

std::string ToUtf8(JNIEnv& env, jstring text) {
    if (!text) return "null";
    const jsize length = env.GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // The region is copied into our own buffer, so there is nothing to release afterwards.
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf8FromUtf16(units);
}

}  // namespace Platform::Jni
