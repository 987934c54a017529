#pragma once
// Readers of the engine's records that scene fields carry beyond FieldReader.h's basic ones, each
// record inline, member by member (unknown members are refused, members left out keep the
// record's defaults):
//
//   Vector3                      [x, y, z]
//   Dropdown::OptionData         "text" or {"text", "image"}
//   LayoutGroup::Padding         {"left", "right", "top", "bottom"}
//   SoundClipPtr                 a sound asset name, loaded through the scene's audio; or null
//
// The records of the system's areas have theirs beside them (addon_load/AddonLoadFields.h,
// ads/AdsFields.h, ui/animations/AnimationFields.h).
#include <string>

#include "base/SuppressRestrictFalsePositive.h"
#include "engine/Vector3.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "platform/IAudio.h"
#include "scene/FieldDescription.h"
#include "scene/FieldReader.h"

namespace SceneFile {

// RecordReaders.cpp.
Engine::Vector3 ReadVector3(const SceneNode& node);
Engine::Dropdown::OptionData ReadDropdownOption(const SceneNode& node, const LoadContext& context);
Engine::LayoutGroup::Padding ReadPadding(const SceneNode& node);
Platform::SoundClipPtr ReadSoundClip(const SceneNode& node, const LoadContext& context);

template <>
struct FieldReader<Engine::Vector3> {
    static Engine::Vector3 Read(const SceneNode& node, const LoadContext&) {
        return ReadVector3(node);
    }
};

template <>
struct FieldReader<Engine::Dropdown::OptionData> {
    static Engine::Dropdown::OptionData Read(const SceneNode& node, const LoadContext& c) {
        return ReadDropdownOption(node, c);
    }
};

template <>
struct FieldReader<Engine::LayoutGroup::Padding> {
    static Engine::LayoutGroup::Padding Read(const SceneNode& node, const LoadContext&) {
        return ReadPadding(node);
    }
};

template <>
struct FieldReader<Platform::SoundClipPtr> {
    static Platform::SoundClipPtr Read(const SceneNode& node, const LoadContext& c) {
        return ReadSoundClip(node, c);
    }
};

// How the reference of types names these records' values.
#define SCENE_FILE_RECORD_KIND(Type, Text)                         \
    template <>                                                    \
    struct FieldKind<Type> {                                       \
        static std::string Name(const TypeNamer&) { return Text; } \
    }
SCENE_FILE_RECORD_KIND(Engine::Vector3, "[x, y, z]");
SCENE_FILE_RECORD_KIND(Engine::Dropdown::OptionData, "option: a text, or {text, image}");
SCENE_FILE_RECORD_KIND(Engine::LayoutGroup::Padding, "{left, right, top, bottom}");
SCENE_FILE_RECORD_KIND(Platform::SoundClipPtr, "sound or null");
#undef SCENE_FILE_RECORD_KIND

template <>
struct FieldValueText<Engine::Vector3> {
    static std::string Show(const Engine::Vector3& v) {
        ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
        return "[" + ReadBackFloat(v.x) + ", " + ReadBackFloat(v.y) + ", " + ReadBackFloat(v.z) +
               "]";
        ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
    }
};
template <>
struct FieldValueText<Engine::LayoutGroup::Padding> {
    static std::string Show(const Engine::LayoutGroup::Padding& p) {
        return "{\"left\": " + ReadBackFloat(p.left) + ", \"right\": " + ReadBackFloat(p.right) +
               ", \"top\": " + ReadBackFloat(p.top) + ", \"bottom\": " + ReadBackFloat(p.bottom) +
               "}";
    }
};

}  // namespace SceneFile
