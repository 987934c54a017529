#pragma once
// A dropdown: a list of options (text and optional image), the index of the selected one, and a
// list that a click opens.
//
// Contract: SetValue clamps the index into the options (0 when there are none) and, when the
// selection changes, raises OnValueChanged with the new index; setting the current index raises
// nothing. Select is what a pick by the user does: the same as SetValue.
//
// The open list: a click on the dropdown (routed input) while it is interactable, with no
// enclosing CanvasGroup that is not interactable, and with at least one option, opens the list;
// the dropdown then holds the scene's pointer capture, and IsExpanded() is exactly "holds it".
// The next click anywhere belongs to the open list: a press and release both on option row i
// select it (Select(i)) and close the list; any other click closes it without a change, a click
// on the dropdown itself included. Close() shuts the list from code. Row i lies at OptionRect(i):
// rows of the dropdown's height stacked right below its rectangle, row 0 on top, as wide as the
// dropdown or as the widest option's text needs with its padding, whichever is wider; a list
// wider than the dropdown that would run past the canvas's right edge ends at that edge instead
// (and starts at the left edge when even that is too narrow). A copy made from a template starts
// closed.
//
// Texts are measured and drawn in the font size of a Text beside the dropdown (36 without one).
// The selected option shows in CaptionRect, left of the caret; option i's text in
// OptionTextRect(i). Drawing and the layout check read the same rectangles.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector2.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Dropdown : public ComponentOf<Dropdown>,
                 public IPointerClickHandler,
                 public IPointerCaptureHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    // Scene data.
    std::vector<OptionData> options;
    bool interactable = true;

    SceneEvent<int> OnValueChanged;

    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // A pick from the open list; ignored while not interactable.
    void Select(int index);

    bool IsExpanded() const;
    void Close();
    // Row `index` of the open list, in canvas units, from the dropdown's world rectangle.
    // Rows of the dropdown's own size, for a dropdown rectangle.
    static Rect OptionRect(const Rect& dropdown, int index);
    Rect OptionRect(int index) const;
    Rect OptionTextRect(int index) const;
    // The whole open list: every row.
    Rect ListRect() const;
    Rect CaptionRect() const;
    float FontSize() const;
    // The row at `point`, or -1 when it lies on none.
    int OptionAt(Vector2 point) const;

    void OnPointerClick(const PointerEventData& data) override;
    void OnCapturedClick(const PointerEventData& data) override;

    void ListReferences(References& refs) override;

private:
    int Clamp(int index) const;
    float Padding() const;
    bool TakesInput() const;
    int _value = 0;
};

}  // namespace Engine
