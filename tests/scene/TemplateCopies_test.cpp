// Objects that are copies of a template with a few members of their own: rect members, the n-th
// component of a type, children by name, added parts, copies of copies, and the misuses.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneTestKit.h"

using namespace SceneTests;

namespace {

// A bare "templates" member for the tests to wrap in braces. Card has two Probes, so that matching
// by position among components of one type can be seen, and the second refers to its own child by
// "./Title". BigCard changes only the size.
constexpr const char* Templates = R"("templates": [
  {"name": "Card", "rect": {"anchorMin": [0, 1], "sizeDelta": [300, 100]},
   "components": [{"type": "Image", "color": "#ff0000"}, {"type": "Probe", "number": 1, "label": "first"},
                  {"type": "Probe", "number": 2, "other": "./Title"}],
   "children": [{"name": "Title", "components": [{"type": "Probe", "label": "card"}]}, {"name": "Body"}]},
  {"name": "BigCard", "copyOf": "@Card", "rect": {"sizeDelta": [600, 200]}}
])";

}  // namespace

TEST(TemplateCopies, ACopyLaysItsMembersOverTheTemplate) {
    SceneDir dir;
    // Offer's two Probes are laid over Card's first and second Probe, while Button has no
    // counterpart and is added. Children are matched by name: Title is merged and Footer is new.
    // The second object has no name of its own.
    auto scene = dir.Load(std::string("{") + Templates + R"(, "objects": [
      {"name": "Offer", "copyOf": "@Card", "active": false,
       "rect": {"anchoredPosition": [5, 6]},
       "components": [{"type": "Probe", "label": "mine"}, {"type": "Probe", "number": 20}, {"type": "Button"}],
       "children": [{"name": "Title", "components": [{"type": "Probe", "number": 9}]}, {"name": "Footer"}]},
      {"copyOf": "@BigCard"}
    ]})");
    Engine::GameObject& offer = *scene->Find("Offer");
    EXPECT_FALSE(offer.ActiveSelf());
    EXPECT_EQ(offer.Transform().anchorMin, (Engine::Vector2{0, 1}));         // the template's
    EXPECT_EQ(offer.Transform().sizeDelta, (Engine::Vector2{300, 100}));     // the template's
    EXPECT_EQ(offer.Transform().anchoredPosition, (Engine::Vector2{5, 6}));  // the copy's
    EXPECT_EQ(offer.GetComponent<Engine::Image>()->color.r, 1.0f);
    // Both Probes are needed in their order, so they are gathered from the whole component list by
    // type.
    std::vector<Probe*> probes;
    for (const auto& c : offer.Components()) {
        if (auto* p = dynamic_cast<Probe*>(c.get())) probes.push_back(p);
    }
    // Two and not four: the copy's Probes are merged into the template's instead of being
    // appended.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->number, 1);  // the first Probe keeps its number and takes the label
    EXPECT_EQ(probes[0]->label, "mine");
    EXPECT_EQ(probes[1]->number, 20);  // the second takes the second's fields
    // The copy never writes "other"; it comes from the template's "./Title" and has to point into
    // Offer, not back into Card.
    EXPECT_EQ(probes[1]->other, offer.Find("Title"))
        << "a reference inside the copy names the copy's own part";
    EXPECT_NE(offer.GetComponent<Engine::Button>(), nullptr)
        << "a component the template lacks is added";
    // One Probe with both layers: the label is the template's and the number is the copy's.
    const Probe& title = *offer.Find("Title")->GetComponent<Probe>();
    EXPECT_EQ(title.label, "card");
    EXPECT_EQ(title.number, 9);
    // Title and Body from the template, then Footer. The count is asserted because Child(2) is
    // read below.
    ASSERT_EQ(offer.ChildCount(), 3u);
    EXPECT_EQ(offer.Child(1).Name(), "Body");
    EXPECT_EQ(offer.Child(2).Name(), "Footer");

    // A copy without a name takes the template's; a copy of a copy has both layers.
    Engine::GameObject& big = *scene->Find("BigCard");
    // BigCard's own size replaces Card's 300 by 100, while the anchor it does not mention still
    // comes from Card.
    EXPECT_EQ(big.Transform().sizeDelta, (Engine::Vector2{600, 200}));
    EXPECT_EQ(big.Transform().anchorMin, (Engine::Vector2{0, 1}));
    EXPECT_NE(big.Find("Title"), nullptr);

    // The template itself is as written.
    EXPECT_EQ(scene->FindTemplate("Card")->Find("Title")->GetComponent<Probe>()->number, 0);
    EXPECT_EQ(scene->FindTemplate("Card")->ChildCount(), 2u);
}

TEST(TemplateCopies, MisusesAreProblemsAtTheCopy) {
    struct Case {
        const char* what;
        // The whole "objects" array, brackets included.
        std::string objects;
        std::string problem;
    };
    // The templates in the first message are listed by name, BigCard before Card, although Card is
    // written first.
    for (const Case& c : std::vector<Case>{
             {"unknown template", R"([{"name": "A", "copyOf": "@Nope"}])",
              "/objects/0/copyOf: no template \"Nope\" to copy (templates: BigCard, Card)"},
             {"not a template reference", R"([{"name": "A", "copyOf": "Card"}])",
              "\"copyOf\" names a template as \"@Name\""},
             {"a template child", R"([{"name": "A", "copyOf": "@Card/Title"}])",
              "names a template as \"@Name\""},
         }) {
        SceneDir dir;
        try {
            dir.Load(std::string("{") + Templates + ", \"objects\": " + c.objects + "}");
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const SceneFile::SceneLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    // The loop needs templates of its own, so it stands apart from the cases above, which all
    // share the same set.
    SceneDir dir;
    try {
        dir.Load(
            R"({"templates": [{"name": "A", "copyOf": "@B"}, {"name": "B", "copyOf": "@A"}], "objects": []})");
        ADD_FAILURE() << "a loop of copies loaded";
    } catch (const SceneFile::SceneLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("is, through its copies, a copy of itself"),
                  std::string::npos)
            << e.what();
    }
}

TEST(TemplateCopies, CopiesOfCopiesStayWithinTheirBudgetAndDepth) {
    // Each template holds two copies of the one before: the last would be a million objects.
    std::string doubling = R"({"name": "T0"})";
    // The size of each template is 1 plus twice the one before: 1, 3, 7, 15 and so on. The file
    // grows by one short record a step while the objects double, so only a budget on the copies
    // can stop it.
    for (int i = 1; i <= 20; ++i) {
        const std::string before = "@T" + std::to_string(i - 1);
        doubling += R"(, {"name": "T)" + std::to_string(i) +
                    R"(", "children": [{"name": "a", "copyOf": ")" + before +
                    R"("}, {"name": "b", "copyOf": ")" + before + R"("}]})";
    }
    // Each template holds one copy of the one before: each level nests two deeper.
    std::string chain = R"({"name": "C0"})";
    // At two levels a step, 80 steps make 160 levels, well over the limit of 128; 64 steps would
    // only just reach it.
    for (int i = 1; i <= 80; ++i) {
        chain += R"(, {"name": "C)" + std::to_string(i) + R"(", "children": [{"copyOf": "@C)" +
                 std::to_string(i - 1) + R"("}]})";
    }
    // The expected fragment also labels the case when it loads by mistake.
    for (const auto& [templates, problem] : std::vector<std::pair<std::string, std::string>>{
             {doubling, "values: a template is copied too often"},
             {chain, "nests deeper than 128 levels with its copies"}}) {
        SceneDir dir;
        try {
            // "objects" is empty, so the limits must hold for the templates alone, even when no
            // object uses them.
            dir.Load(R"({"templates": [)" + templates + R"(], "objects": []})");
            ADD_FAILURE() << problem << ": loaded";
        } catch (const SceneFile::SceneLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
}

TEST(TemplateCopies, WhatAFailedCopyWouldHaveMadeIsNotToldMissingAgainButOtherMistakesAre) {
    SceneDir dir;
    try {
        // A and C rest on copies that fail, so references to A/Title, C/Body, @Card/Body, A's
        // Image and "../Title" may be missing only for that reason and stay quiet. "Elsewhere" and
        // R's lack of an Image have nothing to do with a copy and must still be told.
        dir.Load(R"({"templates": [{"name": "Card", "copyOf": "@Gone"},
                                   {"name": "Label", "components": [{"type": "Image"}]}],
          "objects": [
            {"name": "A", "copyOf": "@Lable",
             "children": [{"name": "Own", "components": [{"type": "Probe", "other": "../Title"}]}]},
            {"name": "C", "copyOf": "@Card"},
            {"name": "R", "components": [
              {"type": "Probe", "other": "A/Title"},
              {"type": "Probe", "image": "A"},
              {"type": "Probe", "other": "C/Body"},
              {"type": "Probe", "other": "@Card/Body"},
              {"type": "Probe", "other": "Elsewhere"},
              {"type": "Probe", "image": "R"}]}]})");
        ADD_FAILURE() << "loaded";
    } catch (const SceneFile::SceneLoadError& e) {
        std::vector<std::string> reasons;
        for (const SceneFile::SceneProblem& p : e.Problems()) reasons.push_back(p.reason);
        // The whole list is compared, so one extra, missing or reordered reason fails the test.
        // "Lable" is close to a known name and gets a suggestion, while "Gone" gets the list of
        // templates.
        EXPECT_EQ(reasons, (std::vector<std::string>{
                               "no template \"Gone\" to copy (templates: Card, Label)",
                               "no template \"Lable\" to copy; did you mean 'Label'?",
                               "no object 'Elsewhere'",
                               "object 'R' has no Image",
                           }))
            << e.what();
    }
}
