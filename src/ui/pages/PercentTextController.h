#pragma once
// Writes a whole-number percentage to a label as "<n> %", only when the number changes.
#include <string>

namespace Engine {
class Text;
}

namespace UI::UIStates::FakeLoadingScripts {

class PercentTextController {
public:
    explicit PercentTextController(Engine::Text& percentText) : _percentText(&percentText) {}

    void SetPercentsToText(int percentage);

private:
    int _previousPercents = -1;
    Engine::Text* _percentText;
};

}  // namespace UI::UIStates::FakeLoadingScripts
