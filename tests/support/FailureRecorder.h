#pragma once
// Every failure that nobody awaited (a throwing hook, routine or handler), as
// "<where>: <description>", while the recorder lives.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UnobservedFailures.h"

namespace TestSupport {

class FailureRecorder {
public:
    FailureRecorder() {
        Engine::UnobservedFailures::SetHandler([this](std::exception_ptr e,
                                                      std::string_view where) {
            failures.push_back(std::string(where) + ": " + Engine::UnobservedFailures::Describe(e));
        });
    }
    ~FailureRecorder() { Engine::UnobservedFailures::SetHandler({}); }
    FailureRecorder(const FailureRecorder&) = delete;
    FailureRecorder& operator=(const FailureRecorder&) = delete;

    std::vector<std::string> failures;
};

}  // namespace TestSupport
