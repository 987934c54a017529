/*
 * Judges a laid out scene by what a user would see and could tap. Walker first goes down the
 * object tree and records each shown object with its effective alpha and visible part. One pass
 * over that record checks texts, dropdown captions and the banner band; a second checks controls
 * for taps, size, open dropdown lists and overlaps. Both passes collect into one fault list
 * without repeats. Lengths are in canvas units, with y growing upwards.
 */
#include "layout_check/LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "platform/ITextMeasurer.h"
#include "utils/LinkInText.h"

namespace LayoutCheck {

namespace {

using Engine::GameObject;
using Engine::Rect;

// Sizes within this many canvas units count as equal (rounding of layouts and of the measurer).
constexpr float Slack = 1;

// The common part of two rectangles, or nothing when it is no more than Slack wide or high. Spans
// 0 to 100 and 99.5 to 200 share only 0.5, so neighbours that touch through rounding do not count
// as overlapping.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width),
                y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 - x0 <= Slack || y1 - y0 <= Slack) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::string Size(float w, float h) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f x %.0f", w, h);
    return text;
}
std::string Size(const Rect& r) { return Size(r.width, r.height); }

// An object as drawn: its alpha through the canvas groups above it and the part of it that the
// screen and the scroll views around it let show.
struct Drawn {
    // Borrowed from the scene, which must keep its objects until Run ends.
    const GameObject* object;
    float alpha;
    // Empty when no part shows; such an object is skipped by both passes.
    std::optional<Rect> visible;
};

// Serves for a single Run, which fills the record and then moves the fault list out.
class Walker {
public:
    Walker(Engine::Scene& scene, const ScreenGeometry& geometry)
        : _scene(scene), _geometry(geometry) {
        const Engine::Vector2 canvas = scene.CanvasSize();
        _screen = {0, 0, canvas.x, canvas.y};
    }

    std::vector<Fault> Run() {
        // Must come first: the two checks below read only what the walk recorded.
        Walk(_scene.Root(), 1, _screen);
        for (const Drawn& d : _drawn) CheckDrawn(d);
        CheckControls();
        return std::move(_faults);
    }

private:
    void Walk(const GameObject& object, float alpha, std::optional<Rect> clip) {
        if (!object.ActiveSelf()) return;
        // Group alphas multiply on the way down: 0.5 inside 0.5 gives 0.25. Each factor is at most
        // 1, so a child can never be more opaque than its parent, and the whole subtree can be
        // dropped once alpha is near zero.
        if (const auto* group = object.GetComponent<Engine::CanvasGroup>())
            alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        if (alpha <= 0.01f) return;
        const Rect rect = object.Transform().WorldRect();
        // An object outside the clip is still recorded and its children still walked, because a
        // child's rectangle may lie outside its parent's.
        _drawn.push_back({&object, alpha, clip ? Intersect(rect, *clip) : std::nullopt});
        // Only scroll views narrow the clip. Once nothing of it is left, everything further down
        // counts as not visible.
        if (object.GetComponent<Engine::ScrollRect>() && clip) clip = Intersect(rect, *clip);
        for (const auto& child : object.Children()) Walk(*child, alpha, clip);
    }

    void Add(std::string rule, const GameObject& object, std::string detail) {
        Fault f{std::move(rule), ScenePath(object), std::move(detail)};
        // Two options with the same text and equal boxes in one dropdown, for example, give the
        // same fault; it is kept once.
        if (std::find(_faults.begin(), _faults.end(), f) == _faults.end())
            _faults.push_back(std::move(f));
    }

    // -- What is drawn: texts that fit, nothing under the banner.

    void CheckDrawn(const Drawn& d) {
        if (!d.visible) return;
        const GameObject& o = *d.object;
        const auto* image = o.GetComponent<Engine::Image>();
        const auto* label = o.GetComponent<Engine::Text>();
        // The label's own alpha counts as well: 0.02 under a group alpha of 0.4 is 0.008 and
        // counts as hidden. A label whose parsed text displays nothing is skipped.
        const bool showsText = label && label->color.a * d.alpha > 0.01f &&
                               !Engine::TextLayout::Parse(label->text).display.empty();
        if (showsText) CheckText(*label);
        if (const auto* dropdown = o.GetComponent<Engine::Dropdown>())
            CheckDropdownCaption(*dropdown);
        const bool showsImage = image && image->color.a * d.alpha > 0.01f;
        // A backdrop covers the whole screen and so necessarily reaches behind the banner.
        if ((showsImage || showsText) && !IsBackdrop(o.Transform().WorldRect()))
            CheckBanner(o, *d.visible);
    }

    void CheckText(const Engine::Text& label) {
        // The full rectangle is used, not the visible part, so a text partly scrolled out of view
        // is not mistaken for one that overflows.
        const Rect r = label.Object().Transform().WorldRect();
        // A wrapping label is measured at its own width, so extra text shows up as height; one
        // that does not wrap shows it as width.
        const Engine::Vector2 need =
            Engine::TextLayout::PreferredSize(label, label.text, label.wrap ? r.width : 0);
        // With a height of 40, a need of 41 still passes and 42 is a fault.
        if (need.y > r.height + Slack || need.x > r.width + Slack) {
            Add("text overflows", label.Object(),
                "needs " + Size(need.x, need.y) + ", has " + Size(r));
        }
    }

    void CheckDropdownCaption(const Engine::Dropdown& dropdown) {
        const auto* label = dropdown.Object().GetComponent<Engine::Text>();
        const int value = dropdown.Value();
        // A non-empty label on the same object has already been through CheckText. The range test
        // must come before the index below: a value of -1 would turn into a huge unsigned number.
        if ((label && !label->text.empty()) || value < 0 ||
            value >= static_cast<int>(dropdown.options.size()))
            return;
        FitsOneLine(dropdown, dropdown.options[static_cast<std::size_t>(value)].text,
                    dropdown.CaptionRect(), "caption");
    }

    void FitsOneLine(const Engine::Dropdown& dropdown, const std::string& text, const Rect& box,
                     const std::string& where) {
        Platform::TextStyle style;
        style.fontSize = dropdown.FontSize();
        style.wrap = false;
        const Platform::TextExtent extent = Engine::TextLayout::MeasurerFor(&_scene).Measure(
            style, Engine::TextLayout::Parse(text).display, 0);
        const Engine::Vector2 need{extent.width, extent.height};
        if (need.x > box.width + Slack || need.y > box.height + Slack) {
            Add("text overflows", dropdown.Object(),
                where + " \"" + text + "\" needs " + Size(need.x, need.y) + ", has " + Size(box));
        }
    }

    bool IsBackdrop(const Rect& r) const {
        return r.x <= Slack && r.y <= Slack && r.x + r.width >= _screen.width - Slack &&
               r.y + r.height >= _screen.height - Slack;
    }

    void CheckBanner(const GameObject& o, const Rect& visible) {
        // Zero or less means that there is no banner band.
        if (_geometry.bannerTop <= 0) return;
        // The lower edge decides: with the band ending at 150, a visible part starting at 149
        // passes and one at 148 is a fault.
        if (visible.y < _geometry.bannerTop - Slack) {
            char detail[96];
            std::snprintf(detail, sizeof detail,
                          "reaches down to y %.0f, the banner band ends at %.0f", visible.y,
                          _geometry.bannerTop);
            Add("under the banner", o, detail);
        }
    }

    // -- Controls: reachable, large enough, apart.

    static bool IsControl(const GameObject& o) {
        for (const auto& c : o.Components()) {
            if (dynamic_cast<const Engine::IPointerClickHandler*>(c.get()) ||
                dynamic_cast<const Engine::IPointerDownHandler*>(c.get()) ||
                dynamic_cast<const Engine::IBeginDragHandler*>(c.get()) ||
                dynamic_cast<const Engine::IDragHandler*>(c.get())) {
                if (dynamic_cast<const Utils::LinkInText*>(c.get())) {
                    const auto* label = o.GetComponent<Engine::Text>();
                    // Goes on to the next component instead of returning, since another handler on
                    // the same object can still make it a control.
                    if (label && Engine::TextLayout::Parse(label->text).links.empty())
                        continue;  // no link to tap
                }
                return true;
            }
        }
        return false;
    }

    // Descendants count because a control's graphic may sit on a child; inactive branches do not.
    static bool HasRaycastTarget(const GameObject& o) {
        if (!o.ActiveSelf()) return false;
        for (const auto& c : o.Components()) {
            if (const auto* g = dynamic_cast<const Engine::Graphic*>(c.get());
                g && g->raycastTarget)
                return true;
        }
        for (const auto& child : o.Children()) {
            if (HasRaycastTarget(*child)) return true;
        }
        return false;
    }

    // An area as wide as the screen and at least half as high, such as 1000 x 1000 on a 1000 x
    // 2000 canvas. Controls are expected to lie on top of one, so it is left out of the overlap
    // check.
    bool IsTapCatcher(const Rect& r) const {
        return r.width >= _screen.width - Slack && r.height >= _screen.height / 2;
    }

    void CheckControls() {
        struct Control {
            const GameObject* object;
            Rect rect;
        };
        std::vector<Control> reachable;
        for (const Drawn& d : _drawn) {
            const GameObject& o = *d.object;
            if (!d.visible || !IsControl(o)) continue;
            if (!HasRaycastTarget(o)) {
                // A button whose raycast target is off is switched off on purpose (the menu's close
                // area while the menu is closed); a text's links are meant to be tapped always.
                if (o.GetComponent<Utils::LinkInText>())
                    Add("control takes no taps", o, "its links are no raycast target");
                continue;
            }
            // Tests the centre of the visible part, as the centre of the full rectangle may be
            // scrolled out of view. A hit on a descendant counts as the control itself; a covered
            // control also skips the size and overlap checks.
            const GameObject* hit = _scene.GetInput().Raycast(d.visible->Center());
            if (!hit || !(hit == &o || hit->IsDescendantOf(o)))
                continue;  // covered by something above
            const Rect r = o.Transform().WorldRect();
            // At 3 units per dp the minimum is 144 units; with Slack, a side of 143 passes and 142
            // is reported. Links in a text are exempt, as their size follows the text.
            const float min = 48 * _geometry.unitsPerDp;
            if (!o.GetComponent<Utils::LinkInText>() &&
                (r.width < min - Slack || r.height < min - Slack)) {
                Add("control too small", o,
                    "is " + Size(r) + ", under 48 dp (" + Size(min, min) + ")");
            }
            if (const auto* dropdown = o.GetComponent<Engine::Dropdown>()) CheckOpenList(*dropdown);
            reachable.push_back({&o, *d.visible});  // what a scroll view hides takes no taps
        }
        for (std::size_t i = 0; i < reachable.size(); ++i) {
            // Starting at i + 1 compares each pair once, and the fault is filed under the control
            // the walk met first.
            for (std::size_t j = i + 1; j < reachable.size(); ++j) {
                const Control &a = reachable[i], &b = reachable[j];
                // A control inside another overlaps it by design.
                if (a.object->IsDescendantOf(*b.object) || b.object->IsDescendantOf(*a.object))
                    continue;
                if (IsTapCatcher(a.rect) || IsTapCatcher(b.rect)) continue;
                if (const auto overlap = Intersect(a.rect, b.rect)) {
                    Add("controls overlap", *a.object,
                        "and " + ScenePath(*b.object) + " by " + Size(*overlap));
                }
            }
        }
    }

    // Checks the list as it would look when open, without opening it: each option must fit its
    // line, and the list as a whole must stay above the banner band. Faults are filed under the
    // dropdown's object.
    void CheckOpenList(const Engine::Dropdown& dropdown) {
        for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
            FitsOneLine(dropdown, dropdown.options[static_cast<std::size_t>(i)].text,
                        dropdown.OptionTextRect(i), "option");
        }
        if (!dropdown.options.empty()) CheckBanner(dropdown.Object(), dropdown.ListRect());
    }

    Engine::Scene& _scene;
    ScreenGeometry _geometry;
    Rect _screen;
    std::vector<Drawn> _drawn;
    std::vector<Fault> _faults;
};

}  // namespace

std::string ScenePath(const Engine::GameObject& object) {
    // The root adds no name, so a Button under a Canvas under the root gives "Canvas/Button", and
    // the root itself gives an empty path.
    if (!object.Parent()) return "";
    const std::string above = ScenePath(*object.Parent());
    return above.empty() ? object.Name() : above + "/" + object.Name();
}

std::vector<Fault> CheckLaidOutScene(Engine::Scene& scene, const ScreenGeometry& geometry) {
    return Walker(scene, geometry).Run();
}

}  // namespace LayoutCheck
