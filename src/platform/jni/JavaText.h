#pragma once
// Text between the app (UTF-8) and Java (UTF-16). JNI's own "UTF" functions speak modified UTF-8,
// which differs from UTF-8 for characters outside the Basic Multilingual Plane (emoji) and for
// NUL, so the bridge converts itself and uses the UTF-16 string functions.
//
// Malformed input (a bad UTF-8 sequence, an unpaired surrogate) becomes U+FFFD; nothing throws.
#include <jni.h>

#include <string>
#include <string_view>

namespace Platform::Jni {

std::u16string Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::u16string_view text);

// A new local java.lang.String holding the text; nullptr with a Java exception pending when the VM
// cannot make it.
jstring NewJavaString(JNIEnv& env, std::string_view text);
// The text of a Java string; "null" for a null reference.
std::string ToUtf8(JNIEnv& env, jstring text);

}  // namespace Platform::Jni
