/*
 * Turns pointers to live pages into paths and back. Of copies each controller's pageStack into
 * _stacks as strings, so the noted scene may be destroyed before RestoreInto looks the paths up in
 * another one. Both use PathInScene, whose form has to stay the one that Scene::Find reads.
 */
#include "app/PagePlaces.h"

#include "engine/Scene.h"
#include "ui/pages/UIBasePage.h"
#include "ui/pages/UIPagesController.h"

namespace App {

namespace {

using UI::UIStates::UIBasePage;
using UI::UIStates::UIPagesController;

// The object's path from the scene's root, which Scene::Find takes (Path starts at the root).
std::string PathInScene(const Engine::GameObject& object) {
    std::string path = object.Name();
    // Stops before the object without a parent, so the root's name is left out: Home in Canvas
    // under the root gives "Canvas/Home".
    for (const Engine::GameObject* o = object.Parent(); o && o->Parent(); o = o->Parent())
        path = o->Name() + "/" + path;
    return path;
}

}  // namespace

PagePlaces PagePlaces::Of(const Engine::Scene& scene) {
    std::vector<UIPagesController*> controllers;
    scene.Root().GetComponentsInChildren(controllers);
    PagePlaces places;
    for (const UIPagesController* controller : controllers) {
        Stack stack{PathInScene(controller->Object()), {}};
        for (const UIBasePage* page : controller->pageStack)
            if (page) stack.pages.push_back(PathInScene(page->Object()));
        places._stacks.push_back(std::move(stack));
    }
    return places;
}

PagePlaces::Restored PagePlaces::RestoreInto(Engine::Scene& scene) const {
    Restored restored;
    for (const Stack& stack : _stacks) {
        const Engine::GameObject* object = scene.Find(stack.controller);
        UIPagesController* controller =
            object ? object->GetComponent<UIPagesController>() : nullptr;
        std::vector<UIBasePage*> pages;
        for (const std::string& path : stack.pages) {
            const Engine::GameObject* found = controller ? scene.Find(path) : nullptr;
            UIBasePage* page = found ? found->GetComponent<UIBasePage>() : nullptr;
            // A page that now belongs to another controller counts as gone too, so it cannot enter
            // a foreign stack.
            if (page && page->UIPagesController == controller) {
                pages.push_back(page);
            } else {
                restored.gone.push_back(path);
            }
        }
        // This also covers a missing controller, which leaves pages empty, so the pointer is not
        // null below.
        if (pages.empty()) continue;
        controller->RestorePages(pages);
        if (!controller->pageStack.empty())
            restored.topPages.push_back(PathInScene(controller->pageStack.back()->Object()));
    }
    return restored;
}

}  // namespace App
