/*
 * Builds the type registry that the loader and script tests share: the engine and add-on types,
 * plus a probe whose fields, event, operations and state give a scene or script something simple
 * to set, raise and observe.
 */
#include "scene/SceneTestKit.h"

#include "addon_load/AddonLoadTypes.h"
#include "engine/ui/Image.h"
#include "scene/engine_types/EngineTypes.h"

namespace SceneTests {

const SceneFile::TypeRegistry& TestTypes() {
    // Built on the first call and kept until the program ends, so callers may hold the reference,
    // and a type added here shows up in every test using it.
    static const SceneFile::TypeRegistry registry = [] {
        SceneFile::TypeRegistry r;
        SceneFile::RegisterEngineTypes(r);
        SceneFile::RegisterAddonLoadTypes(r);
        r.Add<Probe>("Probe")
            .Field("number", &Probe::number)
            .Field("ratio", &Probe::ratio)
            .Field("label", &Probe::label)
            .Field("other", &Probe::other)
            .Field("image", &Probe::image)
            .Field("list", &Probe::list)
            .Field("curve", &Probe::curve)
            .Event("OnNumber", &Probe::OnNumber)
            .Operation("Raise", [](Probe& p) { p.OnNumber.Raise(p.number); })
            .template OperationWith<int>("SetNumber", [](Probe& p, int n) { p.number = n; })
            .template OperationWith<std::string>(
                "Throw", [](Probe&, std::string why) { throw std::runtime_error(why); })
            .State("twice", [](const Probe& p) { return 2 * p.number; });
        return r;
    }();
    return registry;
}

}  // namespace SceneTests
