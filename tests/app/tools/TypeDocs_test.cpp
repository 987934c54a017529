// The reference of types is made from the registry: every declaration carries its meaning and a
// kind of value an author can write, and the reference shows each field's start value.
#include "app/tools/TypeDocs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "scene/FieldDescription.h"
#include "system/AllTypes.h"

using ::testing::HasSubstr;

TEST(TypeDocs, EveryDeclarationOfTheRegistrySaysWhatItIsFor) {
    const SceneFile::TypeRegistry& types = SceneFile::BuiltInTypes();
    std::vector<const SceneFile::ComponentType*> all = types.Types();
    all.push_back(&types.RectType());
    all.push_back(&types.ObjectType());
    const auto namer = [&types](std::type_index t) { return types.NameOf(t); };
    for (const SceneFile::ComponentType* type : all) {
        EXPECT_FALSE(type->meaning.empty()) << type->name;
        for (const SceneFile::FieldEntry& field : type->fields) {
            EXPECT_FALSE(field.meaning.empty()) << type->name << "." << field.name;
            ASSERT_TRUE(field.kind) << type->name << "." << field.name;
            const std::string kind = field.Kind(namer);
            EXPECT_THAT(kind, ::testing::Not(HasSubstr("record (see")))
                << type->name << "." << field.name;
            EXPECT_THAT(kind, ::testing::Not(HasSubstr("component of the field's type")))
                << type->name << "." << field.name;
        }
        for (const auto& [name, operation] : type->operations)
            EXPECT_FALSE(operation.meaning.empty()) << name;
        for (const auto& [name, event] : type->events) EXPECT_FALSE(event.meaning.empty()) << name;
    }
}

TEST(TypeDocs, ShowsKindsStartValuesAndOperationsInBothFormats) {
    const SceneFile::TypeRegistry& types = SceneFile::BuiltInTypes();
    const std::string text = SceneFile::TypeDocs(types, SceneFile::ReferenceFormat::Text);
    for (const char* part :
         {"\nImage: a picture, a plain colour or a filled bar\n",
          "    fillMethod      one of Horizontal, Vertical, Radial360  \"Horizontal\"",
          "    sizeDelta         [x, y]  [100, 100]", "    SetPage (whole number)",
          "    addonLoader  component AddonLoader  null", "    OnModProgressUpdate (number)"}) {
        EXPECT_THAT(text, HasSubstr(part));
    }
    const std::string markdown = SceneFile::TypeDocs(types, SceneFile::ReferenceFormat::Markdown);
    EXPECT_THAT(markdown, HasSubstr("\n## AddonLoader\n"));
    EXPECT_THAT(markdown, HasSubstr("| `isLoadFromServer` | boolean | `true` |"));
    // Markup in a meaning stays text in the table.
    EXPECT_THAT(markdown, HasSubstr("links are &lt;link=\"https://...\"&gt;shown&lt;/link&gt;"));
}

// A new component's value in the reference is the text a script's `get` reads back from it (in
// JSON quotes where a scene file writes a text), so that authors see one value in both.
TEST(TypeDocs, StartValuesAreWhatAScriptReadsBackFromANewComponent) {
    const SceneFile::TypeRegistry& types = SceneFile::BuiltInTypes();
    const auto check = [](const SceneFile::ComponentType& type, const void* target) {
        for (const SceneFile::FieldEntry& field : type.fields) {
            const std::string start = field.StartValue();
            if (start.empty() || !field.CanShow()) continue;
            const std::string shown = field.Show(target);
            EXPECT_THAT(start, ::testing::AnyOf(shown, SceneFile::ShowText(shown)))
                << type.name << "." << field.name;
        }
    };
    Engine::GameObject holder("", nullptr, false);
    check(types.RectType(), &holder.Transform());
    for (const SceneFile::ComponentType* type : types.Types()) {
        Engine::GameObject object("", nullptr, false);
        check(*type, &type->add(object));
    }
}
