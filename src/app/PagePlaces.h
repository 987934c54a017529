#pragma once
// Where the page stacks of a scene stand, noted by the objects' paths, so that the window's live
// preview (--watch) can bring the scene it loads anew after an edit back to the pages the author
// was on instead of the first page.
//
// Contract:
// - Of notes every UIPagesController of the scene (its object's path) with its stack, bottom
//   first, as the paths of the pages' objects (from the scene's root, as Scene::Find reads them).
// - RestoreInto, on a scene whose first frame has run (its stacks started), finds each noted
//   controller by its path and gives it the noted pages that the scene still has
//   (UIPagesController::RestorePages: at once, with no animation left running and no ad). A page
//   whose path names no page any more (a page renamed or removed by the edit, a box that its
//   pool made while the app ran) is left out and named in the result; a controller that is gone
//   leaves its pages out too. A stack of which nothing is left stays as the scene started it.
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace App {

class PagePlaces {
public:
    static PagePlaces Of(const Engine::Scene& scene);

    struct Restored {
        std::vector<std::string> topPages;  // of each stack brought back, its top page's path
        std::vector<std::string> gone;      // the paths of the pages left out
    };
    Restored RestoreInto(Engine::Scene& scene) const;

private:
    struct Stack {
        std::string controller;
        std::vector<std::string> pages;
    };
    std::vector<Stack> _stacks;
};

}  // namespace App
