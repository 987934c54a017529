// Values written once in a scene file and used by "${name}": whole values of any kind, texts
// inside longer texts, values that use values, and every misuse named at its place.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneTestKit.h"

using namespace SceneTests;

namespace {

// Gives the text of each problem the load throws, in order. An empty result means the scene
// loaded, so a caller must check for that before taking front().
std::vector<std::string> ValueProblemsOf(const SceneDir& dir, const std::string& scene) {
    try {
        dir.Load(scene);
    } catch (const SceneFile::SceneLoadError& e) {
        std::vector<std::string> out;
        for (const auto& p : e.Problems()) out.push_back(p.Text());
        return out;
    }
    return {};
}

}  // namespace

TEST(SceneValues, WholeValuesKeepTheirKindAndTextsTakeTheirText) {
    SceneDir dir;
    // A text that is nothing but "${n}" becomes the value itself, so "number" gets the number 7.
    // With other characters around it, as in "label", the same value is written out as text.
    // "label" also needs two rounds: it uses "link", which uses "site".
    auto scene = dir.Load(R"({
      "values": {"n": 7, "half": 0.5, "name": "Box", "list": [1, 2], "site": "https://example.com",
                 "link": "<link=\"${site}/guide\">guide</link>", "green": "#43a047"},
      "objects": [
        {"name": "${name}", "components": [
          {"type": "Probe", "number": "${n}", "ratio": "${half}", "list": "${list}",
           "label": "${n} items at ${site}, ${link}, $${n} as written"},
          {"type": "Image", "color": "${green}"}]}]})");
    const Probe& p = *scene->Find("Box")->GetComponent<Probe>();
    EXPECT_EQ(p.number, 7);
    EXPECT_EQ(p.ratio, 0.5f);
    EXPECT_EQ(p.list, (std::vector<int>{1, 2}));
    // The doubled dollar sign is the escape: "$${n}" comes out as "${n}" and is not replaced by 7.
    EXPECT_EQ(p.label,
              "7 items at https://example.com, <link=\"https://example.com/guide\">guide</link>, "
              "${n} as written");
    // The green byte of #43a047 is a0, 160 of 255 or about 0.627.
    EXPECT_NEAR(scene->Find("Box")->GetComponent<Engine::Image>()->color.g, 0xa0 / 255.0f, 1e-6);
}

TEST(SceneValues, MisusesAreProblemsAtTheirPlace) {
    struct Case {
        const char* what;
        std::string scene;
        std::string problem;  // a fragment of the one problem
    };
    for (const Case& c : std::vector<Case>{
             {"unknown name", R"({"values": {"a": 1}, "objects": [{"name": "A", "components": [
                {"type": "Probe", "number": "${b}"}]}]})",
              ":2:45: /objects/0/components/0/number: no value \"b\" in \"values\" (known: a)"},
             {"a loop", R"({"values": {"a": "${b}", "b": "x${a}"}, "objects": [{"name": "${a}"}]})",
              "the value \"a\" uses itself"},
             {"a record inside a text",
              R"({"values": {"r": {"x": 1}}, "objects": [{"name": "A ${r}"}]})",
              "only a text, number or boolean can stand inside a text"},
             {"unclosed", R"({"objects": [{"name": "A ${b"}]})", "\"${\" without its \"}\""},
             {"values not a record", R"({"values": [1], "objects": []})",
              "\"values\" is a record of values by name"},
             {"bad name", R"({"values": {"a b": 1}, "objects": []})",
              "a value's name holds letters"},
         }) {
        SceneDir dir;
        const std::vector<std::string> problems = ValueProblemsOf(dir, c.scene);
        // Stops the test here if the scene loaded, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(problems.empty()) << c.what << ": loaded";
        EXPECT_NE(problems.front().find(c.problem), std::string::npos)
            << c.what << ": " << problems.front();
        // rfind with position 0 can match only at the very start, so this checks that the text
        // begins with the file's name.
        EXPECT_EQ(problems.front().rfind("scene.json:", 0), 0u) << problems.front();
    }
}
