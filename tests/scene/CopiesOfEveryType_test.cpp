// A template copy of an object that carries every registered component type, with every reference
// its type lists (and every list grown by one entry) pointing either inside the object or at an
// object outside it. The copy's references point at the copy's own parts where the original's
// pointed inside, stay where they pointed outside, and its runtime references start empty. A
// type added to the registry is covered without touching this test. And the registry refuses a
// reference field that its type does not list.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "scene/TypeRegistry.h"
#include "system/AllTypes.h"

namespace {

using Engine::Component;
using Engine::GameObject;

// Points each listed reference into `tree`: objects at its child, components at the first part of
// the tree that is of the pointer's type.
class PointInto final : public Engine::References {
public:
    explicit PointInto(GameObject& tree) : _tree(tree) {}

    GameObject* Object(GameObject*) override { return &_tree.Child(0); }
    Component* Target(Component*, bool (*fits)(const Component*)) override {
        for (GameObject* part : {&_tree, &_tree.Child(0)}) {
            for (const auto& c : part->Components()) {
                if (fits(c.get())) return c.get();
            }
        }
        return nullptr;
    }
    bool GrowsLists() const override { return true; }

private:
    GameObject& _tree;
};

// Where each listed pointer of a component points (the object of a component), in list order.
struct Pointer {
    bool runtime;
    const GameObject* target;
};

class Collect final : public Engine::References {
public:
    std::vector<Pointer> pointers;

    GameObject* Object(GameObject* object) override {
        pointers.push_back({_runtime, object});
        return object;
    }
    Component* Target(Component* component, bool (*)(const Component*)) override {
        pointers.push_back({_runtime, component ? &component->Object() : nullptr});
        return component;
    }
    void Member(const void*, bool runtime) override { _runtime = runtime; }

private:
    bool _runtime = false;
};

std::vector<Pointer> PointersOf(Component& component) {
    Collect collect;
    component.ListReferences(collect);
    return collect.pointers;
}

// The registered name of each component of `object`, in order.
std::vector<std::string> TypeNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const auto& c : object.Components()) {
        const Component& component = *c;  // typeid of a plain reference: no call inside it
        names.push_back(SceneFile::BuiltInTypes().NameOf(typeid(component)));
    }
    return names;
}

void AddEveryType(GameObject& object) {
    for (const SceneFile::ComponentType* type : SceneFile::BuiltInTypes().Types())
        type->add(object);
}

// Reference fields of every kind; `listed` says whether ListReferences names them.
template <bool listed>
struct Holder : Engine::ComponentOf<Holder<listed>> {
    GameObject* object = nullptr;
    Engine::Button* button = nullptr;
    std::vector<Engine::RectTransform*> rects;
    Engine::SceneEvent<> event;
    int number = 0;

    void ListReferences(Engine::References& refs) override {
        if (listed) refs(object, button, rects, event);
    }
};

}  // namespace

TEST(CopiesOfEveryType, ReferencesFollowTheCopyInsideAndStayOutside) {
    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "references inside the copied object" : "references outside it");
        Engine::Scene scene(nullptr);
        GameObject& original = scene.CreateTemplate("Original");
        scene.CreateTemplate("Inside", &original);
        GameObject& outside = scene.CreateTemplate("Outside");
        scene.CreateTemplate("Child", &outside);
        AddEveryType(original);
        AddEveryType(outside);
        ASSERT_EQ(original.Components().size(), SceneFile::BuiltInTypes().Types().size());

        PointInto point(inside ? original : outside);
        for (const auto& c : original.Components()) c->ListReferences(point);

        GameObject& copies = scene.CreateTemplate("Copies");
        GameObject& copy = scene.Instantiate(original, copies);
        ASSERT_EQ(TypeNames(copy), TypeNames(original));

        // Where a pointer of the original points, a pointer of the copy is to point.
        const std::map<const GameObject*, const GameObject*> expected =
            inside ? std::map<const GameObject*, const GameObject*>{{&original, &copy},
                                                                    {&original.Child(0),
                                                                     &copy.Child(0)}}
                   : std::map<const GameObject*, const GameObject*>{
                         {&outside, &outside}, {&outside.Child(0), &outside.Child(0)}};
        std::size_t checked = 0;
        const std::vector<std::string> names = TypeNames(original);
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            std::vector<Pointer> before = PointersOf(*original.Components()[i]);
            std::vector<Pointer> after = PointersOf(*copy.Components()[i]);
            std::erase_if(before, [](const Pointer& p) { return p.runtime; });
            for (const Pointer& p : after) {
                if (p.target) {
                    EXPECT_FALSE(p.target == &original || p.target->IsDescendantOf(original))
                        << "a reference of the copy points into the original, at "
                        << p.target->Path();
                }
                if (p.runtime) {
                    EXPECT_EQ(p.target, nullptr) << "a runtime reference survived the copy";
                }
            }
            std::erase_if(after, [](const Pointer& p) { return p.runtime; });
            ASSERT_EQ(after.size(), before.size())
                << "the copy lists other references than the original";
            for (std::size_t r = 0; r < before.size(); ++r) {
                if (!before[r].target) continue;  // a pointer no part of the tree fits
                ASSERT_TRUE(expected.count(before[r].target))
                    << "reference " << r << " was not pointed";
                EXPECT_EQ(after[r].target, expected.at(before[r].target)) << "reference " << r;
                ++checked;
            }
        }
        EXPECT_GT(checked, names.size()) << "the object's references were not pointed";
    }
}

TEST(CopiesOfEveryType, TheRegistryRefusesAReferenceFieldItsTypeDoesNotList) {
    SceneFile::TypeRegistry registry;
    auto listed = registry.Add<Holder<true>>("Listed");
    EXPECT_NO_THROW(listed.Field("object", &Holder<true>::object)
                        .Field("button", &Holder<true>::button)
                        .Field("rects", &Holder<true>::rects)
                        .Event("event", &Holder<true>::event)
                        .Field("number", &Holder<true>::number));

    auto unlisted = registry.Add<Holder<false>>("Unlisted");
    EXPECT_NO_THROW(unlisted.Field("number", &Holder<false>::number)) << "a number is no reference";
    const std::vector<std::pair<std::string, std::function<void()>>> fields = {
        {"object", [&] { unlisted.Field("object", &Holder<false>::object); }},
        {"button", [&] { unlisted.Field("button", &Holder<false>::button); }},
        {"rects", [&] { unlisted.Field("rects", &Holder<false>::rects); }},
        {"event", [&] { unlisted.Event("event", &Holder<false>::event); }},
    };
    for (const auto& [name, add] : fields) {
        try {
            add();
            ADD_FAILURE() << name << " was registered";
        } catch (const std::logic_error& e) {
            EXPECT_NE(
                std::string(e.what()).find("Unlisted." + name + " points at objects or components"),
                std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(registry.Find("Unlisted")->Field("object"), nullptr)
        << "a refused field is not added";
}
