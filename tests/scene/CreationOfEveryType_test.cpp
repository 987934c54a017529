// What a component's creation requires of its scene data is refused by the loader first, at the
// field, so that no scene file makes a half-created component. Every registered type is covered
// without touching this test: one that the loader passes on an object with the components its
// registry line says it needs is created without failing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "support/FailureRecorder.h"
#include "support/TestWorld.h"
#include "system/AllTypes.h"

namespace {

const SceneFile::TypeRegistry& Types() { return SceneFile::BuiltInTypes(); }

// A registered type that does for the need (the need's type itself, or a type derived from it).
std::string TypeFor(const SceneFile::NeededComponent& need) {
    // Candidates are tried in registry order and the first that satisfies the need wins. When both
    // a base type and a type derived from it would do, the one registered earlier is used.
    for (const SceneFile::ComponentType* type : Types().Types()) {
        // Each candidate gets its own empty object, so that present() answers for that one type
        // and not for a mix of the types tried before it.
        Engine::GameObject probe("probe", nullptr, false);
        type->add(probe);
        if (need.present(probe)) return type->name;
    }
    // No registered type satisfies the need. AddWithNeeds takes the empty name as a sign to leave
    // the need out, so it is then up to the loader to accept or refuse the object.
    return {};
}

// The components of an object for `type`: what it needs (and what those need), then itself.
void AddWithNeeds(const SceneFile::ComponentType& type, std::vector<std::string>& names) {
    // Needs go into the list before the type that has them, depth first. For TextAutoSize, which
    // needs a Text, the list becomes Text, TextAutoSize. This relies on needs that never lead back
    // to the same type, since a name is entered only after its own needs are done.
    for (const SceneFile::NeededComponent& need : type.needs) {
        const std::string needed = TypeFor(need);
        // Two types may share a need; the second one finds the name in the list already, and the
        // component is not added again.
        if (needed.empty() || std::find(names.begin(), names.end(), needed) != names.end())
            continue;
        // Find cannot come back empty here: the name was taken from a type in this same registry.
        AddWithNeeds(*Types().Find(needed), names);
    }
    if (std::find(names.begin(), names.end(), type.name) == names.end()) names.push_back(type.name);
}

// The problems of a scene text the app's loader refuses; empty when it loads.
std::vector<std::string> ProblemsOf(const std::string& text) {
    // The loaded scene is thrown away, since just the refusal matters here. A SceneLoadError
    // carries a list of problems, and each becomes one line of text. An exception of another type
    // is not caught and fails the calling test.
    try {
        SceneFile::SceneLoader(Types()).LoadText(text, "test.json", "", nullptr);
    } catch (const SceneFile::SceneLoadError& e) {
        std::vector<std::string> lines;
        for (const auto& p : e.Problems()) lines.push_back(p.Text());
        return lines;
    }
    return {};
}

}  // namespace

TEST(CreationOfEveryType, ATypeTheLoaderPassesIsCreatedWithoutFailing) {
    // Counts the types that got as far as creation. Refused types are skipped below, so without
    // this count the test would also pass if the loader refused everything.
    std::size_t created = 0;
    for (const SceneFile::ComponentType* type : Types().Types()) {
        SCOPED_TRACE(type->name);
        std::vector<std::string> names;
        AddWithNeeds(*type, names);
        std::string components;
        // Writes one JSON entry per name, with the separator in front of all but the first:
        // {"type": "Text"}, {"type": "TextAutoSize"}.
        for (const std::string& name : names)
            components +=
                (components.empty() ? "" : ", ") + std::string(R"({"type": ")") + name + "\"}";
        const std::string text =
            R"({"objects": [{"name": "Holder", "components": [)" + components + "]}]}";
        // A type whose defaults its rules refuse (a reference that must be set) is refused whole.
        if (!ProblemsOf(text).empty()) continue;

        TestSupport::TestWorld world;
        // Set up before the load and the creation, so that it is already in place when a component
        // fails in either.
        TestSupport::FailureRecorder unobserved;
        const std::unique_ptr<Engine::Scene> scene = world.Load(text);
        scene->Create();
        // Holder also carries the components that the type needs, so a failure here can come from
        // one of those and not from the type named in the trace.
        for (const auto& c : scene->Find("Holder")->Components())
            EXPECT_FALSE(c->Failed()) << "a creation rule is missing from its registry line";
        // A failure counts against the type just when its text mentions a creation hook; other
        // recorded failures are let through.
        for (const std::string& failure : unobserved.failures)
            EXPECT_EQ(failure.find("creation hook"), std::string::npos) << failure;
        ++created;
    }
    // Most types need no reference to be created: the test reaches them.
    EXPECT_GT(created, Types().Types().size() * 2 / 3);
}

TEST(CreationOfEveryType, WhatACreationWouldRefuseIsAProblemAtItsField) {
    struct Case {
        // `components` is a whole JSON list. `problem` is a fragment of the expected line: some
        // rows give it from the JSON path on, others from the field name on.
        std::string name;
        std::string components;
        std::string problem;
    };
    // English comes twice, as the first and the fourth item, with different texts. The other
    // languages come once, so the repeat is the one thing to refuse.
    const std::string everyLanguage =
        R"([{"language": "English", "item": "a"}, {"language": "Portuguese", "item": "b"},
            {"language": "Indonesian", "item": "c"}, {"language": "English", "item": "d"}])";
    // Rows are built so that a single rule is broken. The second SHA-256 has the right length, 63
    // + 1 = 64 characters, and fails just on its final 'g'; the message box is given its
    // background, which leaves the OK button as its one gap.
    for (
        const Case& c : std::vector<Case>{
            {"a SHA-256 that is not 64 hexadecimal digits",
             R"([{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files", "modSha256": "abc123"}])",
             "/objects/0/components/0/modSha256: object 'Holder', field 'AddonLoader.modSha256': "
             "modSha256 must be 64 hexadecimal digits, not 'abc123'"},
            {"a SHA-256 of 64 characters that are not all hexadecimal",
             R"([{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files", "modSha256": ")" +
                 std::string(63, 'a') + "g\"}]",
             "field 'AddonLoader.modSha256': modSha256 must be 64 hexadecimal digits"},
            {"a negative size",
             R"([{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files", "modSize": -1}])",
             "/objects/0/components/0/modSize: object 'Holder', field 'AddonLoader.modSize': "
             "modSize must be 0 (not given) or the file's size in bytes, not -1"},
            {"a notice naming a language twice",
             R"([{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files", "diskIsFullMessageBoxLocalizedStrings": )" +
                 everyLanguage + "}]",
             "field 'AddonLoader.diskIsFullMessageBoxLocalizedStrings': two items for English "
             "(a list gives each language once)"},
            {"a text naming a language twice",
             R"([{"type": "Text"}, {"type": "TextAutoSize"},
                  {"type": "TextLocalization", "OnAwakeLocalizedTexts": )" +
                 everyLanguage + "}]",
             "field 'TextLocalization.OnAwakeLocalizedTexts': two items for English"},
            {"a text without its label", R"([{"type": "TextAutoSize"}])",
             "/objects/0/components/0: object 'Holder', field 'components[0]': TextAutoSize "
             "needs a Text on the same object (add one to its components)"},
            {"a carousel whose scroll view has no content",
             R"([{"type": "ScrollRect"}, {"type": "FixedScrollRect"}])",
             "field 'components[1]': FixedScrollRect needs its ScrollRect set up: its content "
             "names nothing"},
            {"a page without its animator", R"([{"type": "UISimplePage"}])",
             "field 'components[0]': UISimplePage needs a page animator"},
            {"an ads controller without its settings", R"([{"type": "AdsController"}])",
             "/objects/0/components/0: object 'Holder', field 'AdsController.adSettings': "
             "adSettings names no AdSettings"},
            {"a consent toggle without the settings",
             R"([{"type": "Image"}, {"type": "Toggle"}, {"type": "AdsToggleDefaultState"}])",
             "field 'AdsToggleDefaultState.adSettings': adSettings names no AdSettings"},
            {"a message box without its OK button",
             R"([{"type": "CanvasGroup"}, {"type": "OverlayPageAnimator"},
                  {"type": "MessageBox", "background": "Holder:Button"}, {"type": "Image"},
                  {"type": "Button"}])",
             "field 'MessageBox.okButton': names no Button; the box needs it to close"},
            {"a pool without its template", R"([{"type": "ParticlePool", "startPoolSize": 2}])",
             "/objects/0/components/0: object 'Holder', field "
             "'ParticlePool.particlePrefab': particlePrefab names no ParticleForPool"},
        }) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems =
            ProblemsOf(R"({"objects": [{"name": "Holder", "components": )" + c.components + "}]}");
        // Exactly one problem is wanted, so a row that also trips another rule fails. The message
        // is built only when the check fails: the list is then empty or has at least two entries,
        // so problems[1] exists whenever it is read.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "loaded" : problems[1]);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

// The list of objects is empty, so nothing uses the asset "hello". The repeated Portuguese must
// therefore be found while the asset table itself is read, not at a component field that names the
// asset.
TEST(CreationOfEveryType, ALocalizedAssetNamingALanguageTwiceIsAProblemOfTheAssetTable) {
    const std::vector<std::string> problems = ProblemsOf(R"({"assets": {"localized": {"hello": [
        {"language": "English", "item": "Hi"}, {"language": "Portuguese", "item": "Oi"},
        {"language": "Indonesian", "item": "Hai"}, {"language": "Portuguese", "item": "Olá"}]}},
      "objects": []})");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("field 'assets.localized.hello': two items for Portuguese"),
              std::string::npos)
        << problems[0];
}
