// Scene fields of the engine's widgets and of every object's rectangle.
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/registry/BuiltInTypes.h"

namespace SceneFile {

namespace {

using namespace Engine;

// What every drawn widget has (Graphic).
template <class T>
TypeBuilder<T>& GraphicFields(TypeBuilder<T>& type) {
    // T needs both members, its own or inherited, or the instantiation does not compile. The
    // builder comes back by reference, so the caller can chain the widget's own fields after these
    // two.
    return type.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
}

// Makes a new Material at each call, so two images with equal records still have separate objects
// and changing a float on one leaves the other alone. Shader and floats are both optional; what is
// left out keeps the value a new Material has.
std::shared_ptr<Material> ReadMaterial(const SceneNode& node) {
    // An explicit null means no material. It has to be handled before the member lookups below,
    // which need a record.
    if (node.IsNull()) return nullptr;
    // The full list of names a material record may have; a new member read below must be added
    // here too.
    CheckMembers(node, {"shader", "floats"});
    auto material = std::make_shared<Material>();
    if (const SceneNode* shader = node.Member("shader")) material->shader = ReadString(*shader);
    if (const SceneNode* floats = node.Member("floats")) {
        // Keys() only makes sense on a record, so a list or a plain number is refused first, with
        // ".floats" as the place of the mistake.
        if (!floats->IsObject())
            throw ValueError("expected a record of numbers by property name", ".floats");
        // The names come from the record itself, so Member(name) inside the loop finds a value for
        // each and can be dereferenced without a test.
        for (const std::string& name : floats->Keys()) {
            try {
                // Floats are stored by id, not by name: {"_Size": 0} ends as
                // SetFloat(PropertyToId("_Size"), 0).
                material->SetFloat(Material::PropertyToId(name), ReadFloat(*floats->Member(name)));
            } catch (const ValueError& e) {
                // ReadFloat sees only the value and cannot say where it stood. Within adds that
                // place, so a bad "_Size" is reported at ".floats._Size". Other exception types
                // pass through unchanged.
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
    // A material refers to no other object of the scene, so the load context is left unnamed and
    // unused. This specialization has to stay above RegisterEngineTypes, because it must be
    // declared before the first use that would instantiate the general reader.
    static MaterialPtr Read(const SceneNode& node, const LoadContext&) {
        return ReadMaterial(node);
    }
};

void RegisterEngineTypes(TypeRegistry& registry) {
    // Rect() is used in place of Add because the rectangle belongs to every object and is not a
    // component listed by name.
    registry.Rect()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("rotationZ", &RectTransform::rotationZ)
        .Field("localScale", &RectTransform::localScale);

    // The builder gets a name because GraphicFields takes it by non-const reference and deduces
    // the widget type from it.
    auto image = registry.Add<Image>("Image");
    // fillAmount is a Property: loading a value calls SetFillAmount, just as the operation does,
    // so both ways pass through the same setter instead of writing the member.
    GraphicFields(image)
        .Field("sprite", &Image::sprite)
        .Field("material", &Image::material)
        .Field("filled", &Image::filled)
        .Enum("fillMethod", &Image::fillMethod,
              {{"Horizontal", Image::FillMethod::Horizontal},
               {"Vertical", Image::FillMethod::Vertical},
               {"Radial360", Image::FillMethod::Radial360}})
        .Field("preserveAspect", &Image::preserveAspect)
        .Property("fillAmount", &Image::SetFillAmount, &Image::FillAmount)
        .Operation("SetFillAmount", &Image::SetFillAmount);

    auto text = registry.Add<Text>("Text");
    // SetText replaces the string alone; font size, alignment and wrapping stay as they were.
    GraphicFields(text)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Enum("alignment", &Text::alignment,
              {{"Left", Text::Align::Left},
               {"Center", Text::Align::Center},
               {"Right", Text::Align::Right}})
        .Enum("verticalAlignment", &Text::verticalAlignment,
              {{"Top", Text::VerticalAlign::Top},
               {"Middle", Text::VerticalAlign::Middle},
               {"Bottom", Text::VerticalAlign::Bottom}})
        .Field("wrap", &Text::wrap)
        .OperationWith<std::string>("SetText",
                                    [](Text& t, std::string s) { t.text = std::move(s); });

    // Click calls the button's own method and does not raise OnClick directly, so a click from
    // wiring takes the same way as Button::Click does in code.
    registry.Add<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Event("OnClick", &Button::OnClick)
        .Operation("Click", [](Button& b) { b.Click(); })
        .OperationWith<bool>("SetInteractable", [](Button& b, bool on) { b.interactable = on; });

    // SetAlpha writes alpha and nothing else, without clamping. A group faded to 0 keeps its
    // blocksRaycasts and interactable values, so these must be changed separately if it should
    // also stop taking taps.
    registry.Add<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("interactable", &CanvasGroup::interactable)
        .OperationWith<float>("SetAlpha", [](CanvasGroup& g, float a) { g.alpha = a; });
}

}  // namespace SceneFile
