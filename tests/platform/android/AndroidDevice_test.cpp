// The Android device's language; its package manager questions run over JNI (tests/jni).
#include "platform/android/AndroidDevice.h"

#include <gtest/gtest.h>

#include "platform/testing/FakeJavaBridge.h"

namespace {

TEST(AndroidDevice, TheSystemLanguageIsReadFromTheLocaleTag) {
    Platform::FakeJavaBridge java;
    EXPECT_EQ(Platform::AndroidDevice(java, "pt-BR").SystemLanguage(), 28);
    EXPECT_EQ(Platform::AndroidDevice(java, "zh-Hant-TW").SystemLanguage(), 41);
    EXPECT_EQ(Platform::AndroidDevice(java, "in-ID").SystemLanguage(), 20);
    EXPECT_EQ(Platform::AndroidDevice(java, "af-ZA").SystemLanguage(), 42);
    EXPECT_EQ(Platform::AndroidDevice(java, 28).SystemLanguage(), 28);
}

}  // namespace
