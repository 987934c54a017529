#pragma once
// Records named happenings in order, so tests can check the order of raised events.
#include <string>
#include <vector>

namespace TestSupport {

class EventRecorder {
public:
    void Record(std::string what) { _events.push_back(std::move(what)); }
    const std::vector<std::string>& Events() const { return _events; }
    void Clear() { _events.clear(); }

private:
    std::vector<std::string> _events;
};

}  // namespace TestSupport
