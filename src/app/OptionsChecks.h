#pragma once
// The checks between options of addon-app, once all are read: options that cannot go together,
// what a mode needs and leaves no room for. They throw OptionsError (Options.h) naming the
// options, and fill in what the parse leaves to them (which options were given, the server
// address without its trailing "/").
#include "app/Options.h"

namespace CLI {
class App;
}

namespace App {

// `cli` has parsed the command line into `options`.
void CheckTogether(const CLI::App& cli, Options& options);

}  // namespace App
