#pragma once
// The option table of addon-app: every option with its value name, help line, value check and
// group, in the order and groups that --help shows (Options.h). The table is a compile of CLI11
// of its own, apart from the parse and the help text.
#include "app/Options.h"

namespace CLI {
class App;
}

namespace App {

// Adds every option to `cli`, each writing its field of `options` when parsed.
void DeclareOptions(CLI::App& cli, Options& options);

}  // namespace App
