// Scene fields of the engine's widgets and of every object's rectangle.
#include "scene/engine_types/EngineTypes.h"

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace SceneFile {

namespace {

using namespace Engine;

// What every drawn widget has (Graphic).
template <class T>
TypeBuilder<T>& GraphicFields(TypeBuilder<T>& type) {
    // Works for any widget class with these two members and hands back the same builder, so the
    // caller's chain simply goes on. It takes a non-const reference, which is why the callers
    // below keep their builder in a named variable first.
    return type.Field("color", &T::color, "colour, multiplied into the picture")
        .Field("raycastTarget", &T::raycastTarget,
               "takes taps (and blocks them from what lies under it)");
}

// Builds a new Material on each call, so two widgets with the same inline record do not share one.
// Null gives a null pointer, and a member left out keeps the Material's default.
std::shared_ptr<Material> ReadMaterial(const SceneNode& node) {
    if (node.IsNull()) return nullptr;
    // Refuses misspelt members, which would otherwise be passed over and leave the default in
    // place without a word.
    CheckMembers(node, {"shader", "floats"});
    auto material = std::make_shared<Material>();
    if (const SceneNode* shader = node.Member("shader")) material->shader = ReadString(*shader);
    if (const SceneNode* floats = node.Member("floats")) {
        // Checked before the keys are walked, so that the error points at ".floats" itself and not
        // at an entry in it.
        if (!floats->IsObject())
            throw ValueError("expected a record of numbers by property name", ".floats");
        for (const std::string& name : floats->Keys()) {
            try {
                material->SetFloat(Material::PropertyToId(name), ReadFloat(*floats->Member(name)));
            } catch (const ValueError& e) {
                // Puts the path inside the material in front of what the inner error already has:
                // a bad "_Size" that fails with an empty place comes out as ".floats._Size". The
                // message is kept.
                throw e.Within(".floats." + name);
            }
        }
    }
    return material;
}

}  // namespace

// A material inline: {"shader": "UI/Blur", "floats": {"_Size": 0}}.
template <>
struct FieldReader<MaterialPtr> {
    // This specialisation has to stand before the registration of Image::material, which makes the
    // compiler pick a reader for MaterialPtr. The context goes unused because a material is
    // written inline and names no asset.
    static MaterialPtr Read(const SceneNode& node, const LoadContext&) {
        return ReadMaterial(node);
    }
};
template <>
struct FieldKind<MaterialPtr> {
    // The wording for the reference of types; keep it in step with the members ReadMaterial
    // accepts.
    static std::string Name(const TypeNamer&) {
        return "material {\"shader\", \"floats\"} or null";
    }
};

// Registers the rectangle first, then the drawn widgets, the button and the canvas group. Image
// and Text get their shared colour and tap fields from GraphicFields before their own.
void RegisterEngineTypes(TypeRegistry& registry) {
    // The rectangle comes from Rect() and not from Add, as it belongs to every object and is not a
    // component a scene adds. The size is the anchors' span plus sizeDelta: anchors at 0 and 1
    // across a parent 200 wide with a sizeDelta of -20 give a width of 180.
    registry.Rect()
        .Field("anchorMin", &RectTransform::anchorMin,
               "lower left anchor, as a share of the parent's rectangle")
        .Field("anchorMax", &RectTransform::anchorMax,
               "upper right anchor, as a share of the parent's rectangle")
        .Field("pivot", &RectTransform::pivot,
               "the point it is placed and turned by, as a share of its own size")
        .Field("anchoredPosition", &RectTransform::anchoredPosition,
               "the pivot's place from the anchors, in units")
        .Field("sizeDelta", &RectTransform::sizeDelta,
               "size beyond the anchors' span, in units (y grows upwards)")
        .Field("rotationZ", &RectTransform::rotationZ, "turn in degrees, anticlockwise")
        .Field("localScale", &RectTransform::localScale, "scale of it and what is below it");

    // fillAmount uses one setter both for the scene's value and for the SetFillAmount operation,
    // so a change to that setter affects loading as well as wired calls. It counts only for a
    // filled picture: 0.25 with Horizontal shows a quarter of it.
    auto image = registry.Add<Image>("Image", "a picture, a plain colour or a filled bar");
    GraphicFields(image)
        .Field("sprite", &Image::sprite, "the picture; null: a plain rectangle of the colour")
        .Field("material", &Image::material,
               "a drawing effect (\"UI/Blur\" blurs what lies under it)")
        .Field("filled", &Image::filled, "shows only fillAmount of the picture")
        .Enum("fillMethod", &Image::fillMethod,
              {{"Horizontal", Image::FillMethod::Horizontal},
               {"Vertical", Image::FillMethod::Vertical},
               {"Radial360", Image::FillMethod::Radial360}},
              "how a filled picture grows")
        .Field("preserveAspect", &Image::preserveAspect,
               "keeps the picture's proportions inside the rectangle")
        .Property("fillAmount", &Image::SetFillAmount, &Image::FillAmount,
                  "share shown of a filled picture, 0..1")
        .Operation("SetFillAmount", &Image::SetFillAmount, "sets fillAmount");

    // SetText names its argument type because it is given as a lambda and not as a member
    // function. It replaces the same member that the "text" field fills at load.
    auto text = registry.Add<Text>("Text", "a label");
    GraphicFields(text)
        .Field("text", &Text::text, "the text; links are <link=\"https://...\">shown</link>")
        .Field("fontSize", &Text::fontSize, "letter size in units")
        .Enum("alignment", &Text::alignment,
              {{"Left", Text::Align::Left},
               {"Center", Text::Align::Center},
               {"Right", Text::Align::Right}},
              "across")
        .Enum("verticalAlignment", &Text::verticalAlignment,
              {{"Top", Text::VerticalAlign::Top},
               {"Middle", Text::VerticalAlign::Middle},
               {"Bottom", Text::VerticalAlign::Bottom}},
              "up and down")
        .Field("wrap", &Text::wrap, "breaks lines at the rectangle's width")
        .OperationWith<std::string>(
            "SetText", [](Text& t, std::string s) { t.text = std::move(s); }, "sets the text");

    // SetInteractable writes the member that the field sets, so a wired call overrides the scene's
    // starting value.
    registry.Add<Button>("Button", "a control that is tapped")
        .Field("interactable", &Button::interactable, "takes taps")
        .Event("OnClick", &Button::OnClick, "raised by a tap")
        .Operation(
            "Click", [](Button& b) { b.Click(); }, "as a tap")
        .OperationWith<bool>(
            "SetInteractable", [](Button& b, bool on) { b.interactable = on; },
            "sets interactable");

    // Wiring can change only the opacity; the two flags have no operation and are set by the
    // scene's fields.
    registry.Add<CanvasGroup>("CanvasGroup", "fades and blocks its object and everything below it")
        .Field("alpha", &CanvasGroup::alpha, "opacity, 0..1")
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, "what is below takes taps")
        .Field("interactable", &CanvasGroup::interactable, "the controls below work")
        .OperationWith<float>(
            "SetAlpha", [](CanvasGroup& g, float a) { g.alpha = a; }, "sets alpha");
}

}  // namespace SceneFile
