/*
 * Keeps a thread-local list of the holders of live scenes, in which Current answers with the last
 * entry added.
 */
#include "engine/SceneSingletons.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {
// The scenes alive on this thread, oldest first.
std::vector<SceneSingletons*>& Alive() {
    thread_local std::vector<SceneSingletons*> alive;
    return alive;
}
}  // namespace

SceneSingletons::SceneSingletons(Scene& scene) : _scene(scene) { Alive().push_back(this); }

// Popping from the back destroys the newest instance first, and this holder stays listed until the
// last one is gone.
SceneSingletons::~SceneSingletons() {
    while (!_entries.empty()) _entries.pop_back();
    Leave();
}

void SceneSingletons::Arrive() { Alive().push_back(this); }

void SceneSingletons::Leave() {
    std::vector<SceneSingletons*>& alive = Alive();
    // Searches from the newest end; stepping the reverse iterator once before base() gives the
    // element found. When absent, as in a destructor after Leave, nothing is erased.
    const auto it = std::find(alive.rbegin(), alive.rend(), this);
    if (it != alive.rend()) alive.erase(std::next(it).base());
}

SceneSingletons& SceneSingletons::Current(const char* user) {
    std::vector<SceneSingletons*>& alive = Alive();
    if (alive.empty())
        throw std::logic_error(std::string(user) + " used with no scene alive on this thread");
    return *alive.back();
}

}  // namespace Engine
