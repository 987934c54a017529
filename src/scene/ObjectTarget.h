#pragma once
// The component through which scene wiring reaches an object itself ("GameObject.SetActive"):
// wired handlers target components, so the loader adds one of these to each object that wiring
// calls. It has no behaviour; copies of templates carry it along, so wiring inside a template
// points at the copy's objects.
#include "engine/Component.h"

namespace SceneFile {

class ObjectTarget : public Engine::ComponentOf<ObjectTarget> {};

}  // namespace SceneFile
