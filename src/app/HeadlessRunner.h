#pragma once
// The modes without a window, at a fixed frame time: install the add-on and report the result
// (no script, no screenshot), run a script of user actions (--script), or draw one frame to a
// PNG file (--screenshot, also during a script).
#include "app/Options.h"

namespace App {

// Returns the process exit status.
int RunHeadless(const Options& options);

}  // namespace App
