#include "scene/NearMiss.h"

#include <algorithm>
#include <cctype>

namespace SceneFile {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Letters added, left out or changed to turn one into the other (case not counted); stops at
// `limit` + 1, which is all the caller needs to know.
std::size_t Distance(const std::string& a, const std::string& b, std::size_t limit) {
    const std::size_t apart = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (apart > limit) return limit + 1;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t best = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1,
                               diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[j]);
        }
        if (best > limit) return limit + 1;
    }
    return row[b.size()];
}

}  // namespace

std::string NearestName(const std::string& given, const std::vector<std::string>& known) {
    // A short name is all slip at two letters ("id" and "x" are two apart).
    const std::size_t limit = given.size() <= 4 ? 1 : 2;
    std::string nearest;
    std::size_t best = limit + 1;
    for (const std::string& name : known) {
        if (name == given) continue;
        const std::size_t d = Distance(given, name, limit);
        if (d < best) {
            best = d;
            nearest = name;
        }
    }
    return nearest;
}

std::string DidYouMean(const std::string& given, const std::vector<std::string>& known) {
    const std::string nearest = NearestName(given, known);
    return nearest.empty() ? std::string() : "; did you mean '" + nearest + "'?";
}

}  // namespace SceneFile
