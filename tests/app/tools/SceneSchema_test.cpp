// The JSON Schema of scene files is made from the registry: it knows the kind of every field,
// so that a new kind of value cannot leave its fields unchecked by editors. (What the schema
// takes and refuses, a real validator shows on the repository's scenes: tests/app/SceneTools.)
#include "app/tools/SceneSchema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene/JsonDocument.h"
#include "system/AllTypes.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(SceneSchema, KnowsTheKindOfEveryFieldTheRegistryDeclares) {
    EXPECT_THAT(SceneFile::KindsWithoutSchema(SceneFile::BuiltInTypes()), IsEmpty())
        << "teach KindBase in src/app/tools/SceneSchema.cpp these kinds";
}

TEST(SceneSchema, GivesEveryComponentTypeItsFieldsAndNoOthers) {
    const SceneFile::TypeRegistry& types = SceneFile::BuiltInTypes();
    const auto schema = SceneFile::ParseJson(SceneFile::SceneSchema(types));
    const SceneFile::SceneNode& defs = *schema->Member("definitions");
    for (const SceneFile::ComponentType* type : types.Types()) {
        const SceneFile::SceneNode* def = defs.Member("component." + type->name);
        ASSERT_NE(def, nullptr) << type->name;
        EXPECT_FALSE(def->Member("additionalProperties")->Bool()) << type->name;
        std::vector<std::string> names{"type"};
        for (const SceneFile::FieldEntry& field : type->fields) names.push_back(field.name);
        EXPECT_EQ(def->Member("properties")->Keys(), names) << type->name;
    }
    // The file's own members, "$schema" among them.
    EXPECT_THAT(
        schema->Member("properties")->Keys(),
        ElementsAre("$schema", "canvas", "values", "strings", "assets", "templates", "objects"));
}
