#pragma once
// Headless mode: runs the demo scene at a fixed frame time without a window, installs the add-on
// and reports the result.
#include "app/Options.h"

namespace App {

// Returns the process exit status.
int RunHeadless(const Options& options);

}  // namespace App
