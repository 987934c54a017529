/*
 * Lists the screens of one scene as names paired with closures, and each closure replays its
 * screen on whatever copy of the scene it is given. ScreensOf takes only object paths out of the
 * scene it reads, so the closures hold no pointer into it. When run, a closure finds its object
 * again by path, drives that component and runs frames until things come to rest. This needs the
 * copy to have its objects at the same paths as the scene the list was made from.
 */
#include "layout_check/ScreenTour.h"

#include "addon_load/AddonLoader.h"
#include "addon_load/ui_addon_loading/AddonLoaderLoadingBar.h"
#include "addon_load/ui_addon_loading/SetActiveOnAddonLoad.h"
#include "addon_load/ui_addon_loading/SetInteractableOnAddonLoad.h"
#include "ads/AdsController.h"
#include "layout_check/LayoutRules.h"
#include "ui/boxes/OnDialogueBoxPresetDataSetter.h"
#include "ui/boxes/OnMessageBoxPresetDataSetter.h"
#include "ui/pages/UIBasePage.h"
#include "ui/pages/UIPagesController.h"
#include "ui/side_menu/SideAndSlideMenu.h"

namespace LayoutCheck {

namespace {

using Engine::GameObject;
using Engine::Scene;

template <class T>
std::vector<T*> All(const Scene& scene) {
    std::vector<T*> found;
    scene.Root().GetComponentsInChildren(found);
    return found;
}

// The component of type T on the object at `path` of another copy of the scene.
template <class T>
T& Same(Scene& scene, const std::string& path) {
    // The path was recorded from another copy, so a failed lookup means the two differ. Throwing
    // here names the path instead of dereferencing null.
    GameObject* object = scene.Find(path);
    if (!object) throw std::logic_error("the screen's object '" + path + "' is gone");
    return object->RequireComponent<T>("the component the screen needs");
}

// One component of any of the three kinds on the page or below it is enough. ScreensOf adds the
// installing and installed variants on the strength of this answer.
bool ShowsInstallState(const GameObject& page) {
    std::vector<UI::AddonLoading::SetActiveOnAddonLoad*> active;
    std::vector<UI::AddonLoading::SetInteractableOnAddonLoad*> interactable;
    std::vector<UI::AddonLoading::AddonLoaderLoadingBar*> bars;
    page.GetComponentsInChildren(active);
    page.GetComponentsInChildren(interactable);
    page.GetComponentsInChildren(bars);
    return !active.empty() || !interactable.empty() || !bars.empty();
}

// Raises on every loader in the scene, not just one tied to the page, so the page need not say
// which loader it follows.
void RaiseOnLoaders(Scene& scene, const std::function<void(AddonLoad::AddonLoader&)>& raise) {
    for (AddonLoad::AddonLoader* loader : All<AddonLoad::AddonLoader>(scene)) raise(*loader);
}

}  // namespace

void ShowNativeAdSlots(Scene& scene) {
    // A native ad may fill its slot at any time: every slot is looked at filled, with texts as long
    // as the test ads' (a real ad's may be longer; the slot's labels should fit them too).
    for (AD::AdsController* ads : All<AD::AdsController>(scene)) {
        for (const AD::Admob::NativeComponentsContainer& slot : ads->nativeGameObjects) {
            slot.SetActive(true);
            slot.SetHeadlineText("Test Ad: Native");
            slot.SetBodyText("This is a test native ad.");
            slot.SetAdvertiserText("Test Advertiser");
            slot.SetButtonText("Install");
        }
    }
}

void Settle(Scene& scene, float seconds) {
    // The cast drops a part frame: 2 seconds gives 60 frames, 0.2 gives 6, and less than a
    // thirtieth of a second gives none.
    const int frames = static_cast<int>(seconds * 30);
    for (int i = 0; i < frames; ++i) scene.Frame(1.0f / 30);
}

std::vector<Screen> ScreensOf(const Scene& scene) {
    // Does nothing, because the scene handed to a closure already stands on its settled first
    // page.
    std::vector<Screen> screens{{"first page", [](Scene&) {}}};
    for (UI::UIStates::UIBasePage* page : All<UI::UIStates::UIBasePage>(scene)) {
        if (!page->UIPagesController) continue;  // a pooled box's page, shown through its preset
        const std::string path = ScenePath(page->Object()), name = "page " + page->Object().Name();
        auto show = [path](Scene& s) {
            auto& p = Same<UI::UIStates::UIBasePage>(s, path);
            // Relies on the null check made when the list was built: pages without a controller
            // never get this closure.
            p.UIPagesController->ShowPage(&p);
            Settle(s, SettleSeconds);
        };
        screens.push_back({name, show});
        if (!ShowsInstallState(page->Object())) continue;
        // `show` is captured by value, so this variant reaches its page by itself and does not
        // depend on the plain page screen having run.
        screens.push_back({name + ", installing", [show](Scene& s) {
                               show(s);
                               RaiseOnLoaders(s, [](AddonLoad::AddonLoader& l) {
                                   // Start comes before progress, as in a real load, and no end
                                   // event follows, which leaves the load at 42 percent.
                                   l.OnModLoadStart.Raise();
                                   l.OnModProgressUpdate.Raise(0.42f);
                               });
                               // Six frames are for the install state alone; the page change
                               // already had its full settling time inside `show`.
                               Settle(s, 0.2f);
                           }});
        screens.push_back({name + ", installed", [show](Scene& s) {
                               show(s);
                               RaiseOnLoaders(s, [](AddonLoad::AddonLoader& l) {
                                   // The whole sequence is raised again from the start, since this
                                   // copy has not been through the installing variant.
                                   l.OnModLoadStart.Raise();
                                   l.OnModProgressUpdate.Raise(1);
                                   l.OnModLoadEnd.Raise(AddonLoad::AddonLoadResult::Success);
                               });
                               Settle(s, 0.2f);
                           }});
    }
    for (auto* preset : All<UI::UIStates::MessageBoxScripts::OnMessageBoxPresetDataSetter>(scene)) {
        const std::string path = ScenePath(preset->Object());
        // The preset is driven directly from the settled first page, without showing the page its
        // object sits on.
        screens.push_back({"box " + preset->Object().Name(), [path](Scene& s) {
                               Same<UI::UIStates::MessageBoxScripts::OnMessageBoxPresetDataSetter>(
                                   s, path)
                                   .ShowMessageBoxWithPresetData();
                               Settle(s, SettleSeconds);
                           }});
    }
    for (auto* preset :
         All<UI::UIStates::DialogueBoxScripts::OnDialogueBoxPresetDataSetter>(scene)) {
        const std::string path = ScenePath(preset->Object());
        screens.push_back(
            {"box " + preset->Object().Name(), [path](Scene& s) {
                 Same<UI::UIStates::DialogueBoxScripts::OnDialogueBoxPresetDataSetter>(s, path)
                     .ShowDialogueBoxWithPresetData();
                 Settle(s, SettleSeconds);
             }});
    }
    using Menu = UI::UIStates::SideAndSlideMenu::SideAndSlideMenu;
    for (Menu* menu : All<Menu>(scene)) {
        const std::string path = ScenePath(menu->Object());
        screens.push_back({"menu " + menu->Object().Name() + " open", [path](Scene& s) {
                               Same<Menu>(s, path).Open();
                               Settle(s, SettleSeconds);
                           }});
    }
    // Order of the list: first page, pages each followed by their install variants, message boxes,
    // dialogue boxes, menus.
    return screens;
}

}  // namespace LayoutCheck
