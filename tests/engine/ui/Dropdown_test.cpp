// The dropdown's open list driven by real routed pointer input: presses queued on the scene's
// Input and routed by scene.Frame, over a full-canvas button that takes every press the list
// does not.
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/CaseNames.h"
#include "support/SceneDriver.h"

using namespace Engine;
using TestSupport::PlaceBox;

namespace {

// The dropdown's rectangle on a 1000 x 1000 canvas: its rows lie at y 600..700, 500..600, 400..500.
constexpr Rect kDropdownBox{300, 700, 400, 100};
// The centre of kDropdownBox, which covers x 300 to 700 and y 700 to 800.
constexpr Vector2 OnDropdown{500, 750};
// Clear of the box and its rows, so only the full-canvas button lies here.
constexpr Vector2 Outside{100, 100};
// The centre of row i, counted downwards: Row(0) is at y 650 and Row(2) at 450. Row(3), at 350, is
// just past the last of three options.
constexpr Vector2 Row(int i) { return {500, 650 - 100.0f * i}; }

// Press and release are kept apart so that a case can press one row and let go over another.
struct Click {
    Vector2 down;
    Vector2 up;
};
Click At(Vector2 p) { return {p, p}; }

// One scenario: the setup, the clicks to make and the state expected after them. The defaults
// stand for a usable dropdown with three options that ends closed, on the first option, with
// nothing raised, so a table entry names only what differs.
struct ClickCase {
    const char* what;
    std::vector<Click> clicks;
    bool interactable = true;
    int optionCount = 3;
    bool groupInteractable = true;
    // After the clicks:
    bool expanded = false;
    int value = 0;
    std::vector<int> raised = {};
    int backClicks = 0;  // clicks that reached what lies below
};

// GoogleTest finds this by argument-dependent lookup and prints the description of a case rather
// than its raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.what; }

class DropdownClicks : public ::testing::TestWithParam<ClickCase> {
protected:
    Scene scene{nullptr, {1000, 1000}};
};

TEST_P(DropdownClicks, OpenPickAndClose) {
    const ClickCase& c = GetParam();
    // Fills the canvas below the dropdown and counts the clicks that the dropdown and its list let
    // through.
    auto& back = PlaceBox(scene, "back", {0, 0, 1000, 1000});
    int backClicks = 0;
    back.AddComponent<Button>().OnClick.Add([&] { ++backClicks; });
    auto& panel = scene.CreateObject("panel");
    // Anchors in opposite corners with no extra size stretch the panel over the whole canvas, so
    // kDropdownBox means the same place inside it. Its group can then switch off the dropdown from
    // above.
    panel.Transform().anchorMin = {0, 0};
    panel.Transform().anchorMax = {1, 1};
    panel.Transform().sizeDelta = {0, 0};
    panel.AddComponent<CanvasGroup>().interactable = c.groupInteractable;
    auto& dropdown = PlaceBox(scene, "dropdown", kDropdownBox, &panel).AddComponent<Dropdown>();
    const char* names[] = {"a", "b", "c"};
    // optionCount must not exceed the three names.
    for (int i = 0; i < c.optionCount; ++i) dropdown.options.push_back({names[i], nullptr});
    dropdown.interactable = c.interactable;
    std::vector<int> raised;
    dropdown.OnValueChanged.Add([&](int v) { raised.push_back(v); });
    // Lets the components be created and started before the first press is queued.
    scene.Frame(TestSupport::kFrame);

    auto& in = scene.GetInput();
    for (const Click& click : c.clicks) {
        // Down and up in frames of their own, as a real mouse gives them.
        const bool wasExpanded = dropdown.IsExpanded();
        in.PointerDown(click.down);
        scene.Frame(TestSupport::kFrame);
        // The list opens, picks and closes on release, so the frame with only the press must leave
        // its state as it was.
        EXPECT_EQ(dropdown.IsExpanded(), wasExpanded) << "a held press changes the list";
        in.PointerUp(click.up);
        scene.Frame(TestSupport::kFrame);
    }
    EXPECT_EQ(dropdown.IsExpanded(), c.expanded);
    EXPECT_EQ(dropdown.Value(), c.value);
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(backClicks, c.backClicks);
}

// In the entry about clicks once closed, the first click opens the list, the second closes it and
// is swallowed, and only the third reaches the button below, hence a backClicks of 1. Where the
// dropdown cannot open, it still takes the click on its own box, and just the click at a row's
// position goes through.
INSTANTIATE_TEST_SUITE_P(
    Table, DropdownClicks,
    ::testing::Values(
        ClickCase{.what = "a click opens", .clicks = {At(OnDropdown)}, .expanded = true},
        ClickCase{.what = "a click on a row picks it and closes",
                  .clicks = {At(OnDropdown), At(Row(2))},
                  .value = 2,
                  .raised = {2}},
        ClickCase{.what = "a click on the selected row closes without a change",
                  .clicks = {At(OnDropdown), At(Row(0))}},
        ClickCase{.what = "a click outside closes without a change and reaches nothing below",
                  .clicks = {At(OnDropdown), At(Outside)}},
        ClickCase{.what = "once closed, clicks below reach what is there",
                  .clicks = {At(OnDropdown), At(Outside), At(Row(1))},
                  .backClicks = 1},
        ClickCase{.what = "a click on the open dropdown closes it",
                  .clicks = {At(OnDropdown), At(OnDropdown)}},
        ClickCase{.what = "it opens again after a pick, on the picked row",
                  .clicks = {At(OnDropdown), At(Row(1)), At(OnDropdown)},
                  .expanded = true,
                  .value = 1,
                  .raised = {1}},
        ClickCase{.what = "a press on one row released on another picks nothing",
                  .clicks = {At(OnDropdown), {Row(1), Row(2)}}},
        ClickCase{.what = "below the last row is outside", .clicks = {At(OnDropdown), At(Row(3))}},
        ClickCase{.what = "a dropdown that is not interactable ignores clicks",
                  .clicks = {At(OnDropdown), At(Row(1))},
                  .interactable = false,
                  .backClicks = 1},
        ClickCase{.what = "in a group that is not interactable it ignores clicks",
                  .clicks = {At(OnDropdown), At(Row(1))},
                  .groupInteractable = false,
                  .backClicks = 1},
        ClickCase{.what = "without options it does not open",
                  .clicks = {At(OnDropdown), At(Row(0))},
                  .optionCount = 0,
                  .backClicks = 1}),
    TestSupport::NameFromWhat{});

// Holds a dropdown with two options over a full-canvas button, for tests that ask for row
// positions or close the list by means other than a click.
class DropdownList : public ::testing::Test {
protected:
    void SetUp() override {
        back.AddComponent<Button>().OnClick.Add([&] { ++backClicks; });
        dropdown.options = {{"a", nullptr}, {"b", nullptr}};
        scene.Frame(TestSupport::kFrame);
    }
    void Tap(Vector2 p) { drive.TapAt(p); }
    // The order of these members matters: the scene has to exist before the driver and the boxes,
    // and back is placed before the dropdown so that it lies below it.
    Scene scene{nullptr, {1000, 1000}};
    TestSupport::SceneDriver drive{scene};
    GameObject& back = PlaceBox(scene, "back", {0, 0, 1000, 1000});
    GameObject& object = PlaceBox(scene, "dropdown", kDropdownBox);
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    int backClicks = 0;
};

TEST_F(DropdownList, RowsStackBelowTheDropdownInItsSize) {
    EXPECT_EQ(dropdown.OptionRect(0), (Rect{300, 600, 400, 100}));
    EXPECT_EQ(dropdown.OptionRect(1), (Rect{300, 500, 400, 100}));
    // This form needs only a box: row i starts at y - (i + 1) * height, here 0 - 3 * 20 = -60.
    EXPECT_EQ(Dropdown::OptionRect({0, 0, 10, 20}, 2), (Rect{0, -60, 10, 20}));
    // The list has not been opened, so OptionAt answers from the positions of the rows alone.
    EXPECT_EQ(dropdown.OptionAt(Row(1)), 1);
    EXPECT_EQ(dropdown.OptionAt(Row(2)), -1) << "a row without an option";
    EXPECT_EQ(dropdown.OptionAt(OnDropdown), -1);
}

TEST_F(DropdownList, CloseFromCodeOrAnInactiveObjectEndsTheList) {
    Tap(OnDropdown);
    ASSERT_TRUE(dropdown.IsExpanded());
    dropdown.Close();
    EXPECT_FALSE(dropdown.IsExpanded());
    // A closed list must also stop taking presses, so this tap goes to the button below.
    Tap(Row(1));
    EXPECT_EQ(backClicks, 1);

    Tap(OnDropdown);
    // Being switched off ends the list for good: the tap on the row picks nothing and goes to the
    // button, and switching the object on again does not bring the list back.
    object.SetActive(false);
    Tap(Row(1));
    object.SetActive(true);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(backClicks, 2);
}

}  // namespace

// Rows as wide as the longest option needs ("Bahasa Indonesia" in a narrow dropdown), kept on the
// canvas; short options keep the dropdown's width.
TEST(DropdownListWidth, RowsFitTheWidestOptionAndStayOnTheCanvas) {
    struct Case {
        const char* what;
        Rect box;
        std::vector<std::string> texts;
        bool wider;      // the list is wider than the dropdown
        bool rightEdge;  // the list ends at the canvas's right edge
    };
    const Case cases[] = {
        {"short options keep the dropdown's width", {300, 700, 400, 100}, {"a", "b"}, false, false},
        {"a long option widens the list to the right",
         {100, 700, 200, 100},
         {"English", "Bahasa Indonesia"},
         true,
         false},
        {"near the right edge the list grows to the left",
         {800, 700, 200, 100},
         {"English", "Bahasa Indonesia"},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene{nullptr, {1000, 1000}};
        auto& object = PlaceBox(scene, "dropdown", c.box);
        // The same size as in the measuring Text below; with different sizes the two widths could
        // not be compared.
        object.AddComponent<Text>().fontSize = 36;
        auto& dropdown = object.AddComponent<Dropdown>();
        for (const std::string& t : c.texts) dropdown.options.push_back({t, nullptr});
        Text measure;
        measure.fontSize = 36;
        // With wrapping off, the measured width is that of the whole option on one line.
        measure.wrap = false;
        // No frame has run and the list was never opened, so its rectangle must follow from the
        // box, the options and the font alone.
        const Rect list = dropdown.ListRect();
        EXPECT_EQ(list.width > c.box.width, c.wider);
        EXPECT_GE(list.x, 0);
        EXPECT_LE(list.x + list.width, 1000.5f);
        if (c.rightEdge) {
            // The box already ends at 1000, so a wider list can only grow to the left and has to
            // end exactly on the canvas's edge.
            EXPECT_FLOAT_EQ(list.x + list.width, 1000);
        }
        if (!c.wider) {
            EXPECT_EQ(list.x, c.box.x);
        }
        for (int i = 0; i < static_cast<int>(c.texts.size()); ++i) {
            const Rect row = dropdown.OptionRect(i), text = dropdown.OptionTextRect(i);
            EXPECT_EQ(row.width, list.width);
            // Widening changes only x and width. Row 1 of a box at y 700 with height 100 still
            // starts at 500.
            EXPECT_FLOAT_EQ(row.y, c.box.y - (i + 1) * c.box.height);
            // The text area may be narrower than the row but must hold the measured option; the
            // 0.01 allows for float rounding.
            EXPECT_GE(text.width + 0.01f, TextLayout::PreferredSize(measure, c.texts[i], 0).x)
                << c.texts[i];
            EXPECT_GE(text.x, row.x);
            EXPECT_LE(text.x + text.width, row.x + row.width);
        }
        // Clicks find the rows where they are drawn.
        const Rect last = dropdown.OptionRect(1);
        // Each case has two options, so row 1 is the last. Probing one unit inside its right edge
        // tests the row's real width, which can go beyond the dropdown's own.
        EXPECT_EQ(dropdown.OptionAt({last.x + last.width - 1, last.y + 50}), 1);
    }
}

// The selection without the list: what a pick does, and when value-changed is raised.
TEST(Dropdown, ClampsTheSelectionAndRaisesOnlyOnChange) {
    Scene scene{nullptr};
    auto& dropdown = scene.CreateObject("dropdown").AddComponent<Dropdown>();
    std::vector<int> raised;
    dropdown.OnValueChanged.Add([&](int v) { raised.push_back(v); });
    dropdown.SetValue(3);  // no options: stays 0
    dropdown.options = {{"a", nullptr}, {"b", nullptr}, {"c", nullptr}};
    dropdown.SetValue(2);
    dropdown.SetValue(2);
    dropdown.SetValue(7);  // clamped to 2: no change
    // Clamped to 0, which differs from the current 2, so this one does raise.
    dropdown.SetValue(-4);
    // Moves from 0 to 1 without raising, which is why 1 is missing from the list at the end.
    dropdown.SetValueWithoutNotify(1);
    dropdown.interactable = false;
    // Refused while the dropdown is not interactable, so the value stays 1. The same call further
    // down is let through and raises 2.
    dropdown.Select(2);
    EXPECT_EQ(dropdown.Value(), 1);
    dropdown.interactable = true;
    dropdown.Select(2);
    EXPECT_EQ(raised, (std::vector<int>{2, 0, 2}));
}
