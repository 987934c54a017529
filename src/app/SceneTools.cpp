/*
 * Runs the modes that print to stdout and end, each returning the exit status. RunCheck and
 * RunExpand turn a SceneLoadError into a list through PrintProblems and status 1; other exceptions
 * reach the caller.
 */
#include "app/SceneTools.h"

#include <string>

#include "app/tools/TypeDocs.h"
#include "scene/SceneExpansion.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "system/AllTypes.h"
#include "window/DesktopAssetProbe.h"

namespace App {

void PrintProblems(const SceneFile::SceneLoadError& error, const std::string& sceneDir,
                   std::FILE* to) {
    std::fputs(error.what(), to);
    const std::size_t count = error.Problems().size();
    // Without a scene directory the error's own file is named. The last line then reads like
    // "demo: 1 problem" or "demo: 2 problems".
    const std::string& where = sceneDir.empty() ? error.File() : sceneDir;
    std::fprintf(to, "\n%s: %zu problem%s\n", where.c_str(), count, count == 1 ? "" : "s");
    std::fflush(to);
}

int RunCheck(const Options& options) {
    // No platform: nothing is played, stored or fetched; images are decoded and sounds opened.
    const Window::DesktopAssetProbe probe;
    try {
        // The loaded scene is dropped; only whether loading throws counts.
        SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe)
            .LoadDirectory(options.sceneDir, nullptr);
    } catch (const SceneFile::SceneLoadError& e) {
        PrintProblems(e, options.sceneDir, stdout);
        return 1;
    }
    std::printf("%s: no problems\n", options.sceneDir.c_str());
    return 0;
}

int RunListTypes(const Options& options) {
    // Any other word, an empty one included, gives the text format.
    const auto format = options.typesFormat == "markdown" ? SceneFile::ReferenceFormat::Markdown
                        : options.typesFormat == "json-schema"
                            ? SceneFile::ReferenceFormat::JsonSchema
                            : SceneFile::ReferenceFormat::Text;
    std::fputs(SceneFile::TypeDocs(SceneFile::BuiltInTypes(), format).c_str(), stdout);
    return 0;
}

int RunExpand(const Options& options) {
    std::string expanded;
    try {
        // The whole text is built before any is printed, so a failure prints the problems alone.
        expanded = SceneFile::ExpandSceneDirectory(options.sceneDir);
    } catch (const SceneFile::SceneLoadError& e) {
        PrintProblems(e, options.sceneDir, stdout);
        return 1;
    }
    std::fputs(expanded.c_str(), stdout);
    return 0;
}

}  // namespace App
