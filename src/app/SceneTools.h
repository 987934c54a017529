#pragma once
// The runs for scene authors that play no scene: --check (load a scene directory and list every
// problem with its place), --list-types (the reference of component types, or the JSON Schema of
// scene files) and --expand (the scene file as the loader reads it).
#include <cstdio>
#include <string>

#include "app/Options.h"

namespace SceneFile {
class SceneLoadError;
}

namespace App {

// 0 when the scene loads without a problem, 1 when it has some (listed on stdout).
int RunCheck(const Options& options);
// Prints the reference in the --format asked for; 0.
int RunListTypes(const Options& options);
// Prints the expanded scene file; 0, or 1 with the problems of its expansion (listed on stdout
// as by --check).
int RunExpand(const Options& options);

// One line per problem (FILE:LINE:COLUMN: /pointer: what, the files named inside the scene
// folder), then how many there are in `sceneDir`: what --check prints and what a start that
// refuses the scene prints.
void PrintProblems(const SceneFile::SceneLoadError& error, const std::string& sceneDir,
                   std::FILE* to);

}  // namespace App
