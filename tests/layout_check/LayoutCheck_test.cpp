// The layout check on real scene directories (the loader, the app's components, Pango measuring
// with the installed fonts): a scene that keeps every rule passes in every language and on both
// phones, and a scene made to break one rule is caught by that rule alone, on the object that
// breaks it. At a phone's larger font scales a text that fits as shipped may not: it is told at
// the smallest scale it overflows at.
#include "layout_check/LayoutCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "support/AppProcess.h"
#include "support/CaseNames.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace {

using LayoutCheck::Finding;

// A page clear of every rule, with what must not count as a fault: a full-screen tap catcher under
// everything, a button inside a scroll view, a small button covered by a panel, a backdrop that
// reaches under the banner. `extra` adds objects to the safe area; `outside` adds them to the
// canvas.
std::string Scene(const std::string& extra, const std::string& outside = "") {
    // The two arguments are pasted into the JSON as they are. The first lands behind Cover in the
    // children of SafeArea, the second behind SafeArea in the children of Canvas, so a fragment
    // that is not empty has to begin with a comma. Order matters too: Cover comes after Covered at
    // the same position and is larger, which is what hides the 60 by 60 button from the size rule.
    return R"({
  "canvas": [1080, 1920],
  "objects": [
    { "name": "Ads", "components": [
        { "type": "AdSettings", "isTestAds": true, "isAdmobEnabled": true, "isUnityAdsEnabled": true, "gameId": "g" },
        { "type": "AdsController", "adSettings": "Ads" } ] },
    { "name": "Canvas", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [ { "type": "Image", "color": "#1b2430" } ],
      "children": [
        { "name": "SafeArea", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [ { "type": "SaveZoneFitter" } ],
          "children": [
            { "name": "Catcher", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
              "components": [ { "type": "Image", "color": "#00000000" }, { "type": "Button" } ] },
            { "name": "Install", "rect": { "sizeDelta": [600, 160] },
              "components": [ { "type": "Image", "color": "#43a047" }, { "type": "Button" } ],
              "children": [
                { "name": "Label", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                  "components": [ { "type": "Text", "text": "Install", "fontSize": 40, "alignment": "Center",
                                    "verticalAlignment": "Middle" } ] } ] },
            { "name": "Scroll", "rect": { "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                         "anchoredPosition": [0, -40], "sizeDelta": [800, 400] },
              "components": [ { "type": "Image", "color": "#263238" },
                              { "type": "ScrollRect", "content": "Canvas/SafeArea/Scroll/Content", "horizontal": false } ],
              "children": [
                { "name": "Content", "rect": { "sizeDelta": [800, 400] },
                  "children": [
                    { "name": "Inner", "rect": { "sizeDelta": [600, 150] },
                      "components": [ { "type": "Image" }, { "type": "Button" } ] } ] } ] },
            { "name": "Covered", "rect": { "anchoredPosition": [-300, -500], "sizeDelta": [60, 60] },
              "components": [ { "type": "Image" }, { "type": "Button" } ] },
            { "name": "Cover", "rect": { "anchoredPosition": [-300, -500], "sizeDelta": [300, 300] },
              "components": [ { "type": "Image", "color": "#37474f" } ] })" +
           extra + R"(
          ] })" +
           outside + R"(
      ] }
  ]
})";
}

// One fault and where it must be found. A case sets just the fields it needs by name: the defaults
// add nothing to the page and expect the fault in all three languages.
struct BrokenCase {
    const char* what;
    std::string extra = "";    // objects in the safe area
    std::string outside = "";  // objects on the canvas, beside the safe area
    // Compared for equality with the rule text of each finding, so a reworded rule has to be
    // changed here as well.
    std::string rule;
    // Object names from the root down, joined by slashes. For two overlapping controls it is the
    // earlier one, Install, and not the button that the case adds.
    std::string path;
    // Compared as a whole set, so a language too many fails the test just as a missing one does.
    // The dropdown case narrows it to Indonesian, the one language whose name does not fit there.
    std::set<std::string> languages = {"English", "Portuguese", "Indonesian"};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

// A scene directory that lasts as long as this object. Dir() returns only a path, so the object
// has to outlive each check or run that uses it.
class SceneOnDisk {
public:
    explicit SceneOnDisk(const std::string& text) {
        // The scenes in these tests name no asset, so the directory stays empty.
        std::filesystem::create_directories(_dir.Path() / "assets");
        // The text is written unchecked, which lets a test store a scene that does not parse.
        TestSupport::WriteFile((_dir.Path() / "scene.json").string(), text);
    }
    std::string Dir() const { return _dir.Str(); }

private:
    TestSupport::TempDir _dir;
};

// One line per finding, for the failure messages. The font scale is not in it, so a mismatch there
// shows only in the compared values.
std::string Describe(const std::vector<Finding>& findings) {
    std::string out;
    for (const Finding& f : findings)
        out += f.language + " " + f.screen + ": " + f.fault.rule + ": " + f.fault.path + " " +
               f.fault.detail + "\n";
    return out;
}

TEST(LayoutCheck, ASceneThatKeepsEveryRulePasses) {
    const SceneOnDisk scene(Scene(""));
    // Called without screens and scales, so the page has to pass at the defaults of the check.
    const std::vector<Finding> findings = LayoutCheck::CheckScene(scene.Dir());
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

class BrokenScene : public ::testing::TestWithParam<BrokenCase> {};

// Each finding has to carry the expected rule and object, so a case that also trips a second rule
// fails. A new case therefore needs a fragment that breaks one rule and keeps clear of the objects
// already on the page.
TEST_P(BrokenScene, IsCaughtByItsRuleOnItsObject) {
    const BrokenCase& c = GetParam();
    const SceneOnDisk scene(Scene(c.extra, c.outside));
    // One screen is enough here and keeps the table quick. The inner braces are the screen size,
    // the outer ones the list.
    const std::vector<Finding> findings = LayoutCheck::CheckScene(scene.Dir(), {{1080, 2340}});
    ASSERT_FALSE(findings.empty()) << "nothing caught";
    // A set, because only the languages matter here and not how many findings each one has.
    std::set<std::string> languages;
    for (const Finding& f : findings) {
        EXPECT_EQ(f.fault.rule, c.rule) << Describe(findings);
        EXPECT_EQ(f.fault.path, c.path) << Describe(findings);
        languages.insert(f.language);
    }
    EXPECT_EQ(languages, c.languages);
}

// Makes a fragment for Scene(), hence the leading comma. The rectangle is raw JSON with its own
// braces, and the name goes in without escaping.
const std::string Button(const std::string& name, const std::string& rect) {
    return R"(, { "name": ")" + name + R"(", "rect": )" + rect +
           R"(, "components": [ { "type": "Image" }, { "type": "Button" } ] })";
}

// The numbers are chosen against the page in Scene(). Second is as large as Install, 600 by 160,
// and shifted by 200 and 100, so the two share 400 by 60 units. For the size rule, Inner passes
// with a height of 150, while Small with 100 and Far with 90 do not. Far sits 100 above the bottom
// of a column 1400 high in a page that shows 400, so it is off screen until the page scrolls and
// must still be found. NameFromWhat turns the descriptions into test names.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenScene,
    ::testing::Values(
        BrokenCase{
            .what = "a text taller than its box",
            .extra =
                R"(, { "name": "Long", "rect": { "anchoredPosition": [0, -300], "sizeDelta": [300, 60] },
                                   "components": [ { "type": "Text", "fontSize": 40,
                                                     "text": "A sentence far too long for one line of this box" } ] })",
            .rule = "text overflows",
            .path = "Canvas/SafeArea/Long"},
        BrokenCase{
            .what = "a text that does not wrap, wider than its box",
            .extra =
                R"(, { "name": "Wide", "rect": { "anchoredPosition": [0, -300], "sizeDelta": [200, 100] },
                                   "components": [ { "type": "Text", "fontSize": 40, "wrap": false,
                                                     "text": "Far too wide" } ] })",
            .rule = "text overflows",
            .path = "Canvas/SafeArea/Wide"},
        BrokenCase{
            .what = "two buttons on top of each other",
            .extra = Button("Second",
                            R"({ "anchoredPosition": [200, 100], "sizeDelta": [600, 160] })"),
            .rule = "controls overlap",
            .path = "Canvas/SafeArea/Install"},
        BrokenCase{
            .what = "a button under 48 dp",
            .extra = Button("Small",
                            R"({ "anchoredPosition": [300, -400], "sizeDelta": [400, 100] })"),
            .rule = "control too small",
            .path = "Canvas/SafeArea/Small"},
        BrokenCase{
            .what = "a footer where the banner shows",
            .outside =
                R"(, { "name": "Footer", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                             "sizeDelta": [0, 80] },
                                     "components": [ { "type": "Image", "color": "#455a64" } ] })",
            .rule = "under the banner",
            .path = "Canvas/Footer"},
        BrokenCase{
            .what = "a text with a link that takes no taps",
            .extra =
                R"(, { "name": "Guide", "rect": { "anchoredPosition": [0, -300], "sizeDelta": [900, 60] },
                                   "components": [ { "type": "Text", "fontSize": 36,
                                                     "text": "Read the <link=\"https://example.com\">guide</link>" },
                                                   { "type": "LinkInText" } ] })",
            .rule = "control takes no taps",
            .path = "Canvas/SafeArea/Guide"},
        BrokenCase{
            .what = "a button too small below the fold of a page that scrolls",
            .extra =
                R"(, { "name": "Page", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                        "sizeDelta": [0, 400] },
                                   "components": [ { "type": "Image", "color": "#00000000" },
                                                   { "type": "ScrollRect", "content": "Canvas/SafeArea/Page/Column",
                                                     "horizontal": false, "clamped": true } ],
                                   "children": [
                                     { "name": "Column", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                                   "sizeDelta": [0, 1400] },
                                       "children": [
                                         { "name": "Far", "rect": { "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                                                    "anchoredPosition": [0, 100], "sizeDelta": [300, 90] },
                                           "components": [ { "type": "Image" }, { "type": "Button" } ] } ] } ] })",
            .rule = "control too small",
            .path = "Canvas/SafeArea/Page/Column/Far"},
        BrokenCase{
            .what = "a dropdown too narrow for one language's name",
            .extra =
                R"(, { "name": "Language", "rect": { "anchoredPosition": [0, -350], "sizeDelta": [330, 150] },
                                   "components": [ { "type": "Image" }, { "type": "Dropdown" },
                                                   { "type": "LanguageDropdown" }, { "type": "Text", "fontSize": 40 } ] })",
            .rule = "text overflows",
            .path = "Canvas/SafeArea/Language",
            .languages = {"Indonesian"}}),
    TestSupport::NameFromWhat{});

// A label of 40 units in a box `height` high: a line of DejaVu Sans takes about 1.16 times the font
// size, so 70 fits up to font scale 1.3 and 55 up to 1.
std::string Caption(int height) {
    // The height becomes the second number of sizeDelta. The width of 700 leaves ample room for
    // the single word, so only the height decides whether it fits.
    return R"(, { "name": "Caption", "rect": { "anchoredPosition": [0, 500], "sizeDelta": [700, )" +
           std::to_string(height) +
           R"(] }, "components": [ { "type": "Text", "text": "Caption", "fontSize": 40 } ] })";
}

// Runs one caption at several box heights and lists of scales, and expects either no finding at
// all or one per language at the smallest scale that overflows.
TEST(LayoutCheck, ATextIsToldAtTheSmallestFontScaleItNoLongerFitsAt) {
    struct Case {
        int boxHeight;
        std::vector<float> scales;
        float toldAt;  // 0: it fits at every scale checked
    };
    // At 1.16 times the font size a line of 40 takes about 46 units at scale 1, 60 at scale 1.3
    // and 93 at scale 2. A box of 70 therefore first fails at 2, one of 55 at 1.3, and one of 100
    // holds them all. The list 2, 1.3, 2 shows that neither the order of the scales nor a repeated
    // one changes the answer.
    const Case cases[] = {
        {70, LayoutCheck::DefaultFontScales, 0}, {70, LayoutCheck::LargeTextFontScales, 2.0f},
        {55, LayoutCheck::DefaultFontScales, 0}, {55, LayoutCheck::LargeTextFontScales, 1.3f},
        {55, {2.0f, 1.3f, 2.0f}, 1.3f},          {100, LayoutCheck::LargeTextFontScales, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("box " + std::to_string(c.boxHeight) + ", " + std::to_string(c.scales.size()) +
                     " scales");
        const SceneOnDisk scene(Scene(Caption(c.boxHeight)));
        const std::vector<Finding> findings =
            LayoutCheck::CheckScene(scene.Dir(), {{1080, 2340}}, c.scales);
        if (c.toldAt == 0) {
            EXPECT_TRUE(findings.empty()) << Describe(findings);
            continue;
        }
        std::set<std::string> languages;
        for (const Finding& f : findings) {
            // An exact comparison of floats works because the finding carries the scale as it was
            // given, with no arithmetic on it.
            EXPECT_EQ(f.fontScale, c.toldAt) << Describe(findings);
            EXPECT_EQ(f.fault.rule, "text overflows") << Describe(findings);
            EXPECT_EQ(f.fault.path, "Canvas/SafeArea/Caption") << Describe(findings);
            languages.insert(f.language);
        }
        // Once per language: not again at the larger scales.
        EXPECT_EQ(findings.size(), 3u) << Describe(findings);
        // Together with the count of three this proves one finding per language, and not several
        // for the same one.
        EXPECT_EQ(languages, (std::set<std::string>{"English", "Portuguese", "Indonesian"}));
    }
}

// The command authors run: one line per fault naming language, phone, screen, rule and object,
// and an exit status that a build can act on.
TEST(LayoutCheckCommand, PrintsFaultsAndTellsByItsExitStatus) {
    // The same page twice, once clean and once with a button too low for the size rule, so the
    // exit status differs by that one object.
    const SceneOnDisk good(Scene("")),
        bad(Scene(
            Button("Small", R"({ "anchoredPosition": [300, -400], "sizeDelta": [400, 100] })")));
    // JSON cut off in the middle, so loading fails before any layout is checked.
    const SceneOnDisk broken("{ \"objects\": [ { \"name\": ");
    struct Case {
        std::string dir;
        int status;
        std::string says;
    };
    // Status 0 means no faults, 1 means faults were found, and 2 means the check could not be run.
    // A build can so tell a bad layout from a scene that does not load.
    const Case cases[] = {
        {good.Dir(), 0, "no faults"},
        {bad.Dir(), 1,
         "English 720x1280 font scale 1, first page: control too small: Canvas/SafeArea/Small is "
         "400 x 100"},
        {broken.Dir(), 2, "scene.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        const TestSupport::TempDir output;
        const TestSupport::AppProcess::Exit run =
            TestSupport::RunAppToEnd({"--check-layout", c.dir}, output.Path());
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        // Both streams are searched as one text, so the table need not say whether a message goes
        // to standard output or to standard error.
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
    }
}

TEST(LayoutCheckCommand, ChecksAtTheFontScalesGivenAndNamesTheScaleOnEachLine) {
    // A caption in a box of 70 fits at scales 1 and 1.3 and overflows at 2, so the scales passed
    // on the command line alone decide between status 0 and 1.
    const SceneOnDisk scene(Scene(Caption(70)));
    struct Case {
        std::vector<std::string> args;
        int status;
        // Each of these must occur somewhere in the output. The fault line is cut off after needs,
        // because the size that follows is measured and depends on the font.
        std::vector<std::string> says;
    };
    // The 6 faults are three languages on two phones, all at scale 2. The comma separates scales
    // and is no decimal sign: 1,5 asks for 1 and 5, and 5 lies outside 0.5 to 3. An empty item, as
    // in 1,,2, is refused in the same way, with status 2 and no check.
    const Case cases[] = {
        {{}, 0, {"at font scale 1 in every offered language: no faults"}},
        {{"--font-scale", "1,1.3,2"},
         1,
         {"English 720x1280 font scale 2, first page: text overflows: Canvas/SafeArea/Caption "
          "needs ",
          "at font scales 1, 1.3, 2 in every offered language: 6 faults"}},
        {{"--font-scale", "1.3"}, 0, {"at font scale 1.3 in every offered language: no faults"}},
        {{"--font-scale", "1,5"}, 2, {"--font-scale: needs font scales from 0.5 to 3"}},
        {{"--font-scale", "1,,2"}, 2, {"--font-scale: needs font scales from 0.5 to 3"}},
    };
    for (const Case& c : cases) {
        // The options follow the scene directory, and an empty list leaves the command at its
        // default scale of 1.
        std::vector<std::string> args{"--check-layout", scene.Dir()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args.empty() ? "default" : c.args.back());
        const TestSupport::TempDir output;
        const TestSupport::AppProcess::Exit run = TestSupport::RunAppToEnd(args, output.Path());
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        for (const std::string& line : c.says)
            EXPECT_NE((run.out + run.err).find(line), std::string::npos) << run.out << run.err;
    }
    // Other modes lay nothing out at a font scale.
    const TestSupport::TempDir output;
    const TestSupport::AppProcess::Exit run =
        TestSupport::RunAppToEnd({"--headless", "--font-scale", "2"}, output.Path());
    // The option is refused and the run ends with the status for wrong use, not ignored while the
    // app starts headless. Here the message has to be on standard error.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--font-scale is for --check-layout SCENE_DIR"), std::string::npos)
        << run.err;
}

}  // namespace
