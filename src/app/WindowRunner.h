#pragma once
// The window mode: the scene of the scene directory in an SDL window until the user closes it.
#include "app/Options.h"

namespace App {

// Returns the process exit status; without a display it prints why and names the modes that
// need none, and returns 2.
int RunWindow(const Options& options);

}  // namespace App
