/*
 * Turns scene nodes into the engine's records and sound clips; the FieldReader specialisations in
 * the header forward to these functions. Each checks the node's shape first and throws ValueError
 * for one it cannot take, which the loader completes with file and object.
 */
#include "scene/engine_types/RecordReaders.h"

#include <exception>

#include "platform/Services.h"

namespace SceneFile {

Engine::Vector3 ReadVector3(const SceneNode& node) {
    // The length must be exact: [1, 2] is refused, not filled up with a zero.
    if (!node.IsArray() || node.Size() != 3)
        throw ValueError("expected [x, y, z], found " + node.Describe());
    return {ReadFloat(node.At(0)), ReadFloat(node.At(1)), ReadFloat(node.At(2))};
}

Engine::Dropdown::OptionData ReadDropdownOption(const SceneNode& node, const LoadContext& context) {
    Engine::Dropdown::OptionData option;
    // "Low" means the same as {"text": "Low"}; the image keeps its default.
    if (node.IsString()) {
        option.text = node.String();
        return option;
    }
    RequireRecord(node, "an option text or a record of \"text\" and \"image\"");
    CheckMembers(node, {"text", "image"});
    ReadMember(node, "text", option.text, ReadString);
    ReadMember(node, "image", option.image,
               [&](const SceneNode& v) { return ReadSprite(v, context); });
    return option;
}

Engine::LayoutGroup::Padding ReadPadding(const SceneNode& node) {
    RequireRecord(node, "a record of \"left\", \"right\", \"top\" and \"bottom\"");
    CheckMembers(node, {"left", "right", "top", "bottom"});
    // Starts from the record's defaults, so {"left": 8} changes the left edge alone.
    Engine::LayoutGroup::Padding padding;
    ReadMember(node, "left", padding.left, ReadFloat);
    ReadMember(node, "right", padding.right, ReadFloat);
    ReadMember(node, "top", padding.top, ReadFloat);
    ReadMember(node, "bottom", padding.bottom, ReadFloat);
    return padding;
}

Platform::SoundClipPtr ReadSoundClip(const SceneNode& node, const LoadContext& context) {
    if (node.IsNull()) return nullptr;
    const std::string name = ReadString(node);
    const std::string& path = context.Sound(name);
    // The clip is decoded by the platform's audio of the scene being loaded. A scene loaded
    // without one (checked only) plays nothing; an entry of the asset table that was a problem
    // (no path) was reported there.
    Platform::Services* services = context.Services();
    if (!services || path.empty()) return std::make_shared<Platform::SoundClip>(name);
    // Rewraps the audio's own exceptions, because only a ValueError gains its place in the scene.
    try {
        return services->audio.LoadClip(path);
    } catch (const std::exception& e) {
        throw ValueError(std::string("cannot load the sound: ") + e.what());
    }
}

}  // namespace SceneFile
