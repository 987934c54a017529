#pragma once
// A material: a shader name and float properties by property id. Shared by the images that use it.
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class Material {
public:
    explicit Material(std::string shader = "UI/Default") : shader(std::move(shader)) {}

    // The id of a property name; the same name gives the same id for the life of the process.
    static int PropertyToId(const std::string& name);

    void SetFloat(int id, float value) { _floats[id] = value; }
    float GetFloat(int id) const;
    bool HasFloat(int id) const { return _floats.count(id) != 0; }

    std::string shader;

private:
    std::unordered_map<int, float> _floats;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
