#pragma once
// The base of the JNI tests' fixtures: each test starts on a fresh stage (no calls, failures or
// installed packages; an activity named "main") with the VM's output cleared, and fails when
// -Xcheck:jni warned during it: local references piling up on this thread (which never returns to
// Java) or JNI called with an exception pending are faults of the bridge.
#include <gtest/gtest.h>

#include <string>

#include "jni/JavaStage.h"
#include "jni/JavaVm.h"

namespace JniTest {

class JniFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStage();
        ClearVmOutput();
    }
    void TearDown() override {
        EXPECT_EQ(VmOutput().find("WARNING"), std::string::npos) << VmOutput();
    }
};

}  // namespace JniTest
