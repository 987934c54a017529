/*
 * Flattens a scene's object tree into draw items, each with pixel bounds and a hash of what its
 * painter reads, and compares two such lists to find the pixels to repaint. Build resets the list
 * and sets the frame, text cache and memo that Walk and AddWidgets use while they follow the
 * transforms on a scratch Cairo context. Playing effects and open dropdown lists are set aside
 * during the walk and appended after the widgets, so they lie on top. AddChanges matches items by
 * id against an earlier list, and KeyUnder hashes what lies beneath one item.
 */
#include "window/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "window/ParticlePainter.h"
#include "window/TextPainter.h"

namespace Window {

namespace {

// FNV-1a over the bytes of what a painter reads.
class Key {
public:
    // Hashes the value's own bytes: a pointer counts by its address, not by what it points to, and
    // padding inside T would enter the hash.
    template <class T>
    Key& Add(const T& value) {
        return Bytes(&value, sizeof value);
    }
    // Preferred to the template for strings, whose object bytes hold a pointer rather than the
    // text. The length goes first so that "ab", "c" and "a", "bc" hash differently.
    Key& Add(const std::string& text) {
        Add(text.size());
        return Bytes(text.data(), text.size());
    }
    Key& Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) _hash = (_hash ^ p[i]) * 1099511628211ull;
        return *this;
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

const Engine::Camera* FirstCamera(const Engine::Scene& scene) {
    std::vector<Engine::Camera*> cameras;
    scene.Root().GetComponentsInChildren(cameras, false);
    return cameras.empty() ? nullptr : cameras.front();
}

void AddImage(Key& key, const Engine::Image& image) {
    static const int blurId = Engine::Material::PropertyToId("_Size");
    key.Add(image.color)
        .Add(image.filled)
        .Add(image.fillMethod)
        .Add(image.FillAmount())
        .Add(image.preserveAspect);
    key.Add(image.sprite.get());
    // Path, texture and rectangle are hashed besides the address, so a change inside the same
    // sprite object shows as well.
    if (image.sprite) {
        key.Add(image.sprite->path).Add(image.sprite->texture.get()).Add(image.sprite->PixelRect());
    }
    const bool blurs = image.material && image.material->HasFloat(blurId);
    // The flag is hashed even when false, which keeps an image without blur apart from one whose
    // blur size is 0.
    key.Add(blurs);
    if (blurs) key.Add(image.material->GetFloat(blurId));
}

void AddMatrix(Key& key, const cairo_matrix_t& m) {
    key.Add(m.xx).Add(m.yx).Add(m.xy).Add(m.yy).Add(m.x0).Add(m.y0);
}

}  // namespace

bool SameOverlays(const Overlays& a, const Overlays& b) {
    if (a.toasts != b.toasts || a.ads.size() != b.ads.size()) return false;
    for (std::size_t i = 0; i < a.ads.size(); ++i) {
        const Platform::TestModeAdScreen &x = a.ads[i], &y = b.ads[i];
        if (x.fullScreen != y.fullScreen || x.network != y.network || x.unitId != y.unitId ||
            x.rewardSecondsLeft != y.rewardSecondsLeft || x.bannerVisible != y.bannerVisible ||
            x.bannerWidth != y.bannerWidth || x.bannerHeight != y.bannerHeight) {
            return false;
        }
    }
    return true;
}

// Maps the four corners and takes the upright box around them, so a rotated box gets bounds larger
// than itself. Edges at 10.4 and 20.2 give left 10 - 1 = 9 and right 21 + 1 = 22, a width of 13.
PixelRect DisplayList::DeviceBounds(const cairo_matrix_t& matrix, const PixelBox& box,
                                    int clip) const {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const auto& [u, v] :
         {std::pair{box.x, box.y}, std::pair{box.x + box.w, box.y}, std::pair{box.x, box.y + box.h},
          std::pair{box.x + box.w, box.y + box.h}}) {
        double x = u, y = v;
        cairo_matrix_transform_point(&matrix, &x, &y);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    // std::min and std::max pass over a NaN here, so if every corner is NaN the starting
    // infinities remain and are caught too. The answer is then the whole target, without the clip.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
        return {0, 0, _width, _height};
    }
    // One pixel more on each side for anti-aliased edges.
    const auto clampToInt = [](double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); };
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined.
    const int left = clampToInt(std::floor(x0)) - 1, top = clampToInt(std::floor(y0)) - 1;
    PixelRect r{left, top, clampToInt(std::ceil(x1)) + 1 - left,
                clampToInt(std::ceil(y1)) + 1 - top};
    r = r.Intersection({0, 0, _width, _height});
    // A clip's bounds are already cut to its parents', so one intersection covers the whole chain.
    if (clip >= 0) r = r.Intersection(_clips[static_cast<std::size_t>(clip)].bounds);
    return r;
}

void DisplayList::Build(const Engine::Scene& scene, const CanvasFrame& frame,
                        const cairo_matrix_t& base, TextLayoutCache& texts,
                        const Overlays& overlays, ReachMemo* memo) {
    _items.clear();
    _effects.clear();
    _lists.clear();
    _clips.clear();
    _frame = &frame;
    _texts = &texts;
    _memo = memo;
    _overlays = overlays;
    _width = frame.Width();
    _height = frame.Height();
    _canvas = frame.Canvas();
    _camera = FirstCamera(scene);
    // A context on a pixel of its own follows the transforms exactly as drawing will, and gives
    // text the same font options as the image surfaces that are drawn into.
    cairo_surface_t* pixel = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* survey = cairo_create(pixel);
    cairo_set_matrix(survey, &base);
    Walk(scene.Root(), survey, -1, 1);
    cairo_destroy(survey);
    cairo_surface_destroy(pixel);
    // Effects take the base matrix and no clip: neither their object's rotation and scale nor a
    // ScrollRect above it applies, only the alpha gathered on the way down.
    for (DrawItem& effect : _effects) {
        effect.matrix = base;
        effect.bounds =
            DeviceBounds(base, ParticlePainter::Bounds(*effect.effect, _camera, frame), -1);
        Key key;
        // The play time is part of the key, so an effect whose time advances counts as changed.
        key.Add(effect.effect->PlayTime()).Add(effect.effect->duration).Add(effect.effect->loop);
        key.Add(effect.effect->position).Add(effect.alpha).Add(effect.effect->IsPlaying());
        if (_camera) key.Add(_camera->position).Add(_camera->orthographicSize);
        effect.key = key.Value();
        _items.push_back(std::move(effect));
    }
    for (DrawItem& list : _lists) {
        list.matrix = base;
        list.bounds = {0, 0, _width, _height};  // the list may open past the canvas
        Key key;
        key.Add(list.dropdown->Value())
            .Add(list.alpha)
            .Add(list.dropdown->Object().Transform().WorldRect());
        for (const auto& option : list.dropdown->options) key.Add(option.text);
        if (const auto* label = list.dropdown->Object().GetComponent<Engine::Text>()) {
            key.Add(label->fontSize).Add(label->color);
        }
        list.key = key.Value();
        _items.push_back(std::move(list));
    }
    _effects.clear();
    _lists.clear();
    _frame = nullptr;
    if (_memo) _memo->EndList();
    _memo = nullptr;
}

// Goes depth first, parent before children, so later items lie over earlier ones. Clip and alpha
// are passed by value and the matrix is saved and restored, so what an object sets reaches its
// descendants but not its siblings. The early returns come before cairo_save, which keeps the
// saves balanced.
void DisplayList::Walk(const Engine::GameObject& object, cairo_t* survey, int clip, double alpha) {
    if (!object.ActiveSelf()) return;
    if (const auto* group = object.GetComponent<Engine::CanvasGroup>())
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (alpha <= 0) return;
    const Engine::RectTransform& t = object.Transform();
    cairo_save(survey);
    if (t.rotationZ != 0 || t.localScale != Engine::Vector2(1, 1)) {
        const CanvasFrame& frame = *_frame;
        const Engine::Vector2 pivot = t.WorldPivot();
        // Cairo applies the last call to a point first: pivot to the origin, scale, rotate, and
        // back. With the pivot at pixel x = 100 and a scale of 2, a point at 110 lands at 100 + 2
        // * 10 = 120.
        cairo_translate(survey, frame.X(pivot.x), frame.Y(pivot.y));
        cairo_rotate(survey, -t.rotationZ * std::numbers::pi / 180);  // counter-clockwise on screen
        cairo_scale(survey, t.localScale.x, t.localScale.y);
        cairo_translate(survey, -frame.X(pivot.x), -frame.Y(pivot.y));
    }
    // Comes before the clip is pushed, so a ScrollRect's own widgets are not cut by its own
    // viewport.
    AddWidgets(object, survey, clip, alpha);
    if (object.GetComponent<Engine::ScrollRect>()) {
        ClipArea area;
        cairo_get_matrix(survey, &area.matrix);
        area.box = _frame->Box(t.WorldRect());
        area.parent = clip;
        area.bounds = DeviceBounds(area.matrix, area.box, clip);
        _clips.push_back(area);
        // An index stays valid when _clips grows and moves its elements; a pointer would not.
        clip = static_cast<int>(_clips.size()) - 1;
    }
    for (const auto& child : object.Children()) Walk(*child, survey, clip, alpha);
    cairo_restore(survey);
}

void DisplayList::AddWidgets(const Engine::GameObject& object, cairo_t* survey, int clip,
                             double alpha) {
    // Only this call's copy of alpha is halved; the button's children are walked with the full
    // value.
    if (const auto* button = object.GetComponent<Engine::Button>();
        button && !button->IsInteractable())
        alpha *= 0.5;
    if (const auto* effect = object.GetComponent<Engine::ParticleSystem>();
        effect && effect->IsPlaying()) {
        DrawItem item;
        item.kind = DrawItem::Kind::Effect;
        // The component is the id, not the object, so that an object's widgets and its effect are
        // matched separately in AddChanges.
        item.id = effect;
        item.effect = effect;
        item.alpha = alpha;
        _effects.push_back(std::move(item));
    }
    if (const auto* dropdown = object.GetComponent<Engine::Dropdown>();
        dropdown && dropdown->IsExpanded()) {
        DrawItem item;
        item.kind = DrawItem::Kind::List;
        item.id = dropdown;
        item.dropdown = dropdown;
        item.alpha = alpha;
        _lists.push_back(std::move(item));
    }
    const auto* image = object.GetComponent<Engine::Image>();
    const auto* toggle = object.GetComponent<Engine::Toggle>();
    const auto* dropdown = object.GetComponent<Engine::Dropdown>();
    const auto* label = object.GetComponent<Engine::Text>();
    // Such an object gets no widget item, but Walk still visits its children.
    if (!image && !toggle && !dropdown && !label) return;

    DrawItem item;
    item.id = &object;
    item.object = &object;
    cairo_get_matrix(survey, &item.matrix);
    item.clip = clip;
    item.alpha = alpha;
    item.box = _frame->Box(object.Transform().WorldRect());
    Key key;
    AddMatrix(key, item.matrix);
    key.Add(item.clip)
        .Add(alpha)
        .Add(_frame->Scale())
        .Add(item.box.x)
        .Add(item.box.y)
        .Add(item.box.w)
        .Add(item.box.h);
    // The index alone would not show that a viewport moved, so the matrix and box of each
    // enclosing clip go into the key.
    for (int c = clip; c >= 0; c = _clips[static_cast<std::size_t>(c)].parent) {
        const ClipArea& area = _clips[static_cast<std::size_t>(c)];
        AddMatrix(key, area.matrix);
        key.Add(area.box.x).Add(area.box.y).Add(area.box.w).Add(area.box.h);
    }
    PixelBox reach = item.box;
    if (image) {
        AddImage(key, *image);
        item.sprite = image->sprite;
        static const int blurId = Engine::Material::PropertyToId("_Size");
        item.blurs = image->material && image->material->HasFloat(blurId);
    }
    if (toggle) key.Add(toggle->IsOn()).Add(toggle->interactable).Add(image && image->sprite);
    if (dropdown) {
        key.Add(dropdown->Value()).Add(dropdown->interactable);
        const int value = dropdown->Value();
        if (value >= 0 && value < static_cast<int>(dropdown->options.size())) {
            key.Add(dropdown->options[static_cast<std::size_t>(value)].text);
        }
        // A caption taller than the box reaches past it.
        const double size = (label ? label->fontSize : 36) * _frame->Scale();
        // A font size of 30 at scale 2 adds 60 pixels on each side: a 200 x 40 box becomes 320 x
        // 160.
        reach = {reach.x - size, reach.y - size, reach.w + 2 * size, reach.h + 2 * size};
    }
    if (label) {
        key.Add(label->text)
            .Add(label->fontSize)
            .Add(label->alignment)
            .Add(label->verticalAlignment);
        key.Add(label->wrap).Add(label->color);
    }
    item.key = key.Value();
    // The key must be finished by here: a hit reuses the bounds stored under it and skips
    // measuring the text.
    if (_memo) {
        if (const PixelRect* known = _memo->Find(&object, item.key)) {
            item.bounds = *known;
            _items.push_back(std::move(item));
            return;
        }
    }
    if (label) {
        const PixelBox ink = TextPainter::Bounds(*label, item.box, survey, *_frame, *_texts);
        // Text may spill out of its box, so the reach becomes the box around both; the right and
        // bottom edges are turned back into a size by subtracting the new corner.
        const double x0 = std::min(reach.x, ink.x), y0 = std::min(reach.y, ink.y);
        reach = {x0, y0, std::max(reach.x + reach.w, ink.x + ink.w) - x0,
                 std::max(reach.y + reach.h, ink.y + ink.h) - y0};
    }
    item.bounds = DeviceBounds(item.matrix, reach, clip);
    if (_memo) _memo->Put(&object, item.key, item.bounds);
    _items.push_back(std::move(item));
}

void DisplayList::AddChanges(const DisplayList& before, Damage& damage) const {
    if (before._width != _width || before._height != _height || before._canvas != _canvas ||
        !SameOverlays(before._overlays, _overlays)) {
        damage.AddAll();
        return;
    }
    std::unordered_map<const void*, std::size_t> old;
    old.reserve(before._items.size());
    // emplace keeps the first index if an id occurs twice.
    for (std::size_t i = 0; i < before._items.size(); ++i) old.emplace(before._items[i].id, i);
    std::vector<bool> matched(before._items.size(), false);
    std::size_t lastOld = 0;
    bool inOrder = true;
    for (const DrawItem& item : _items) {
        const auto it = old.find(item.id);
        // For an item whose kind changed, the old one stays unmatched, and the loop over `matched`
        // adds its old pixels.
        if (it == old.end() || before._items[it->second].kind != item.kind) {
            damage.Add(item.bounds);
            continue;
        }
        const DrawItem& was = before._items[it->second];
        matched[it->second] = true;
        // Old positions must rise along the new list. If A, B, C becomes A, C, B, the positions
        // run 0, 2, 1 and the step down shows the reorder; items added or gone do not disturb
        // this.
        if (it->second < lastOld) inOrder = false;
        lastOld = it->second;
        if (was.key != item.key || was.bounds != item.bounds) {
            // The old place needs repainting to remove what was there, the new one to show the
            // item.
            damage.Add(was.bounds);
            damage.Add(item.bounds);
        }
    }
    // Items that went, and a change of drawing order among those that stayed.
    for (std::size_t i = 0; i < matched.size(); ++i) {
        if (!matched[i]) damage.Add(before._items[i].bounds);
    }
    if (!inOrder) damage.AddAll();
}

// Items go in by drawing order, so a reorder beneath changes the key too. The item's own key is
// left out; only its bounds count, as they decide which pixels are read. `index` is not checked
// and must be within the list.
std::uint64_t DisplayList::KeyUnder(std::size_t index) const {
    const DrawItem& top = _items[index];
    Key key;
    key.Add(top.bounds);
    for (std::size_t i = 0; i < index; ++i) {
        const DrawItem& item = _items[i];
        if (item.bounds.Intersects(top.bounds)) key.Add(item.id).Add(item.key).Add(item.bounds);
    }
    key.Add(_width).Add(_height);
    return key.Value();
}

}  // namespace Window
