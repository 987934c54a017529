#pragma once
// A name an author most likely meant when the one written is not known: a slip of one or two
// letters ("CanvasGrup", "colour", "templtes") is answered with the name, so that a problem line
// says what to write instead of listing every name there is.
#include <string>
#include <vector>

namespace SceneFile {

// The name of `known` nearest to `given` when it is near enough to be a slip (at most two letters
// added, left out or changed, one for short names; case is not counted), else "". Of two as
// near, the first.
std::string NearestName(const std::string& given, const std::vector<std::string>& known);

// "; did you mean 'NAME'?" for the nearest name, or "".
std::string DidYouMean(const std::string& given, const std::vector<std::string>& known);

}  // namespace SceneFile
