/*
 * Writes a percentage to a label and remembers it, so that repeating a value leaves the text
 * untouched.
 */
#include "ui/pages/PercentTextController.h"

#include "engine/ui/Text.h"

namespace UI::UIStates::FakeLoadingScripts {

void PercentTextController::SetPercentsToText(int percentage) {
    if (percentage == _previousPercents) return;
    _percentText->text = std::to_string(percentage) + " %";
    _previousPercents = percentage;
}

}  // namespace UI::UIStates::FakeLoadingScripts
